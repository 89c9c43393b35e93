#include <gmock/gmock.h>

#include <filesystem>

#include "Visitor.h"
#include "engine/gfx/Texture.h"
#include "support/TablePlayer.h"

namespace vedo::test {
namespace {

std::size_t entriesOf(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class Soak : public testing::Test {
protected:
    void sitDown() {
        visitor.startAt(Screen::Lobby);
        table.sitAtNewTable(chance.between(2, 4));
    }

    /// False when the seat was lost, as it is between two hands.
    bool cutAndRejoin() {
        const engine::Weak<GMBaseScene> before(&player.scene());
        player.server().cutAllLinks();
        // Now and then the table plays on for a while before the client notices.
        player.sandbox().advance(std::chrono::seconds(chance.among({0, 0, 3, 25})));
        player.waitUntil([&] { return !before.get() || player.scene().hasServerBox(); }, 10, "the rejoin");
        ++cuts;
        if (before.get()) {
            return false;
        }
        // The buttons go in the last second of a turn, which may be all that is left of it.
        const auto turn = [this] { return std::pair(table.state().step, table.me().suggestion.has_value()); };
        const auto atRejoin = turn();
        player.advance(0.25);
        player.waitUntil([&] { return !atRejoin.second || turn() != atRejoin || !table.buttons().empty(); },
                         3, "the buttons of the turn");
        return true;
    }

    /// TablePlayer compares the screen with the server in every frame.
    void playHand(bool withCuts) {
        int before = table.state().handsPlayed;
        while (table.state().handsPlayed == before) {
            const double cutAt = player.elapsed() + (withCuts ? chance.between(1, 80) : 1e6);
            table.playUntil([&] { return table.state().handsPlayed > before || player.elapsed() > cutAt; });
            if (table.state().handsPlayed == before && !cutAndRejoin()) {
                sitDown();
                before = table.state().handsPlayed;
            }
        }
        EXPECT_EQ(table.differences(), "");
    }

    /// A rejoin builds a new scene, which would hide what one scene piles up from hand to hand.
    void playInOneScene(int hands) {
        std::vector<std::size_t> nodes;
        for (int n = 0; n < hands; ++n) {
            playHand(/*withCuts=*/false);
            table.waitUntil([this] { return table.scene().cards().usedCards().empty(); }, "a clear table");
            nodes.push_back(engine::Node::liveCount());
        }
        // A passing toast or chat bubble may add to any one count, but not to all of the later ones.
        const auto middle = nodes.begin() + hands / 2;
        if (middle != nodes.begin()) {
            EXPECT_LE(*std::min_element(middle, nodes.end()), *std::max_element(nodes.begin(), middle));
        }
    }

    /// What is left once the table has gone.
    std::map<std::string, std::size_t> holdings() {
        visitor.startAt(Screen::Lobby);
        return {{"nodes", engine::Node::liveCount()},
                {"textures", engine::Texture::liveCount()},
                {"threads", entriesOf("/proc/self/task")},
                {"descriptors", entriesOf("/proc/self/fd")}};
    }

    Visitor visitor{/*basicMode=*/false};
    Player& player = visitor.player;
    TablePlayer table{player};
    Chance chance{"soak"};
    int cuts = 0;
};

TEST_F(Soak, HandsWithCutsAgreeWithTheServerAndLeaveNothingBehind) {
    constexpr int kHandsPerTable = 8;
    const int wanted = faultCount(4);
    sitDown();
    playHand(/*withCuts=*/true);
    const auto atFirst = holdings();

    for (int hands = 1; hands < wanted; hands += kHandsPerTable) {
        const int count = std::min(kHandsPerTable, wanted - hands);
        sitDown();
        if (hands / kHandsPerTable % 3 == 1) {
            playInOneScene(count);
        } else {
            for (int n = 0; n < count; ++n) {
                playHand(/*withCuts=*/true);
            }
        }
        for (const auto& [what, held] : holdings()) {
            EXPECT_LE(held, atFirst.at(what)) << what << " after " << hands + count << " hands";
        }
    }
    tally("hands", wanted);
    tally("links cut during hands", cuts);
}

}  // namespace
}  // namespace vedo::test
