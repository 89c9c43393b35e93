/*
 * Plays random inputs over a link that falls silent or breaks, and checks that the player can
 * still go on. Each visit opens an errand's screen, takes some of its steps and then mixes 100
 * inputs with trouble on the link. At the end the link is cut once more and the visitor has to
 * find the way to the lobby.
 */
#include <gmock/gmock.h>

#include <map>

#include "Visitor.h"

namespace vedo::test {
namespace {

class RestlessPlayer : public testing::TestWithParam<bool> {
protected:
    /// A cut after a silence also loses what was asked for meanwhile.
    void troubleTheLink() {
        if (chance.oneIn(isSilent ? 4 : 60)) {
            cut();
        } else if (chance.oneIn(100)) {
            isSilent = true;
            player.server().setSilent(true);
        }
    }

    void cut() {
        // Links are counted while they are still open, and the silence ends only once they are
        // gone, so that new ones get answers.
        cuts += static_cast<int>(player.sandbox().traffic().openLinks.size());
        player.server().cutAllLinks();
        player.server().setSilent(false);
        isSilent = false;
        player.settle();
    }

    Visitor visitor{GetParam()};
    Player& player = visitor.player;
    Chance chance{"link"};
    bool isSilent = false;
    int cuts = 0;
};

TEST_P(RestlessPlayer, AlwaysHasAWayOn) {
    constexpr int kInputsPerVisit = 100;
    const int wanted = faultCount(300);
    std::map<std::string, int> inputsOn;
    // Whole visits only: 300 wanted inputs take three, and so would 250.
    for (int inputs = 0; inputs < wanted; inputs += kInputsPerVisit) {
        const Errand& errand = visitor.nextErrand();
        visitor.startAt(errand.screen, errand.userName);
        // Takes the first steps of the errand, from none to all of them, so that inputs also start
        // halfway through.
        std::for_each_n(errand.steps.begin(), chance.index(errand.steps.size() + 1),
                        [this](const Errand::Step& step) { visitor.take(step); });
        for (int n = 0; n < kInputsPerVisit; ++n) {
            ++inputsOn[router().nameOf(&player.scene())];
            visitor.fidget();
            troubleTheLink();
            visitor.linger();
            if (n % 10 == 0) {
                visitor.expectAControl();
            }
        }
        cut();
        visitor.expectWayToLobby();
        tally("inputs", kInputsPerVisit);
    }
    for (const auto& [screen, count] : inputsOn) {
        tally("inputs on: " + screen, count);
    }
    tally("links cut under the restless player", cuts);
}

INSTANTIATE_TEST_SUITE_P(, RestlessPlayer, testing::Bool(), modeName);

}  // namespace
}  // namespace vedo::test
