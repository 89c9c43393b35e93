/*
 * Drives the DebugSetBai window, which stores a hand and a stock as comma-separated card indices,
 * and checks what is stored and what the next table deals. Both tests go through enterLobby and
 * openWindow and then tap cards by position, so the coordinates in pick and putBack must follow
 * the window's layout. What may be dealt depends on kEnableDebugSetbai.
 */
#include <fmt/ranges.h>

#include "devtools/DebugSetBai.h"
#include "engine/io/Settings.h"
#include "entry/lobby/GMLobbyScene.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "support/TablePlayer.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

constexpr auto kQuickPlay = "res_quickplay1.png";
// Twenty cards: a single -1, pairs of 0 to 8, and a single 9. The order matters, as the stored
// text is compared with this list joined by commas.
const std::vector<int> kHand{-1, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9};
const std::vector<int> kStock{23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                              11, 10, 23, 22, 21, 20, 19, 18, 17, 16, -1};

void enterLobby(Player& player) {
    player.logIn();
    player.open<GMSelectGame>();
    player.tap("sl_binhdan1.png");
    player.waitForScene<GMLobbyScene>();
    player.advance(0.5);
}

/// By the lobby's button where the build offers the window.
void openWindow(Player& player) {
    if (kEnableDebugSetbai) {
        player.tap(kQuickPlay);
    } else {
        player.scene().add(engine::create<DebugSetBai>(), kZoderShadowExtend + 10);
    }
}

void pick(Player& player, const std::vector<int>& cards) {
    for (const int index : cards) {
        // Card -1 is tapped at x = 40, card 0 at 90 and card 23 at 1240.
        player.tapAt({90 + 50 * index, 400});
    }
}

void putBack(Player& player, int place) {
    player.tapAt({25 + 50 * place, 110});
}

void fixHandAndStock(Player& player) {
    enterLobby(player);
    openWindow(player);
    pick(player, kHand);
    player.screenshot("devtools-hand");
    player.tap("OK");
    openWindow(player);
    player.tap("Set Nọc");
    pick(player, kStock);
    player.screenshot("devtools-stock");
    player.tap("OK");
}

TEST(DealFixing, TheChoiceOutlivesARestartAndIsDealtOnlyWhereTheBuildAllowsIt) {
    // The fixing is done in an earlier run; this one only enters the lobby before the values are
    // compared, so they must have been stored.
    Player player({.earlierRun = fixHandAndStock});
    enterLobby(player);
    EXPECT_EQ(DebugSetBai::sDataSetBai, fmt::to_string(fmt::join(kHand, ",")));
    EXPECT_EQ(DebugSetBai::sDataSetNoc, fmt::to_string(fmt::join(kStock, ",")));

    TablePlayer table(player);
    if (kEnableDebugSetbai) {
        table.sitAtNewTable();  // Quick play opens the window.
    } else {
        player.tap(kQuickPlay);
        player.waitForScene<GMChanScene>();
    }
    table.getReady();
    table.playUntil([&table] { return table.state().phase == sandbox::Phase::Playing; });
    if (kEnableDebugSetbai) {
        EXPECT_THAT(player.requests("-1"), SizeIs(1));
        // The hand may be held in any order, but the stock must match card for card.
        EXPECT_THAT(table.me().hand, testing::UnorderedElementsAreArray(kHand));
        EXPECT_EQ(table.state().stock, kStock);
    } else {
        EXPECT_THAT(player.requests("-1"), IsEmpty());
        EXPECT_THAT(table.me().hand, Not(testing::UnorderedElementsAreArray(kHand)));
    }
}

TEST(DealFixing, OnlyAWholeHandFromOneDeckCanBeStored) {
    Player player;
    player.home().provide("win32_config.xml",
                          "<plist><dict><key>username</key><string>lan</string></dict></plist>");
    // Three of the four copies of 23 are already in the stored stock, so the hand can take one and
    // the second tap on 23 below is refused.
    engine::settings::setString("lankDEBUG_D2", "23,23,23");
    enterLobby(player);
    openWindow(player);
    const auto outlined = [&player] {
        const auto cards = player.findAll<GMCard>();
        return std::count_if(cards.begin(), cards.end(), std::mem_fn(&GMCard::isOutlined));
    };

    putBack(player, 0);  // Where a restored card of the hidden stock lies.
    pick(player, {23, 23});
    EXPECT_TRUE(player.seesText("Đã có 4 quân"));
    EXPECT_TRUE(player.sees("1"));
    EXPECT_FALSE(player.canTap("OK"));

    pick(player, kHand);
    EXPECT_FALSE(player.canTap("OK")) << "21 cards";
    // Place 0 holds the 23 picked first, so 20 cards are left. Place 19 is then the last of them,
    // the 9, and 19 cards get stored.
    putBack(player, 0);
    EXPECT_EQ(outlined(), 1);
    putBack(player, 19);
    EXPECT_EQ(outlined(), 0);
    player.tap("OK");
    const std::string stored = fmt::to_string(fmt::join(kHand.begin(), kHand.end() - 1, ","));
    EXPECT_EQ(engine::settings::getString("lankDEBUG_D1"), stored);

    openWindow(player);
    EXPECT_TRUE(player.sees("19"));
    // Added to the 19 stored cards but never confirmed with OK, so closing the window must leave
    // the stored hand as it was.
    pick(player, {10});
    player.tap("Set Nọc");
    EXPECT_FALSE(player.canTap("OK")) << "3 cards";
    player.tap(kClose);
    EXPECT_THAT(player.findAll<DebugSetBai>(), IsEmpty());
    EXPECT_EQ(DebugSetBai::sDataSetBai, stored);
}

}  // namespace
}  // namespace vedo::test
