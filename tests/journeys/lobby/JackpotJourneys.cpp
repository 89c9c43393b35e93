/*
 * Follows the jackpot bubble and the window it opens, starting from the zone selection where the
 * base fixture leaves the player. Pushed messages set the amount and the list of hits, and the
 * tests read both back as displayed text. The window has a tab of rules and a tab of hits, and the
 * hits are rows under a heading row.
 */
#include "LobbyJourney.h"
#include "entry/lobby/GMLobbyScene.h"
#include "tournament/MovePotHelpUI.h"

namespace vedo::test {
namespace {

constexpr auto kBubble = "data_coffer.png";

class Jackpot : public LobbyJourney {
protected:
    // Includes the heading as row 0, so a list of three hits gives four rows, and an empty one
    // gives a single row.
    std::vector<MovePotHelpUI::MovePotItem*> rows() const {
        return player.findAll<MovePotHelpUI::MovePotItem>();
    }
};

TEST_F(Jackpot, TheBubbleFollowsTheAmountIntoTheLobbyAndOpensTheWindowThere) {
    // The amount is too large for 32 bits, so a narrower type on the way to the label would show
    // up as a different number.
    push(R"({"cmd": 5041, "m": 9876543210})");
    player.waitFor("9.876.543.210", 2);
    player.tap("sl_binhdan1.png");
    player.waitForScene<GMLobbyScene>();
    EXPECT_TRUE(player.sees("9.876.543.210"));
    photograph("jackpot-bubble");

    // Dragging the bubble must not count as a tap; only the tap after it opens the window.
    player.drag(player.find(kBubble).worldBounds().centre(), kScreenCentre);
    EXPECT_THAT(player.findAll<MovePotHelpUI>(), IsEmpty());
    player.tap(kBubble);
    EXPECT_TRUE(player.sees(helpText("move_pot_help")));
    EXPECT_THAT(rows(), IsEmpty());
    photograph("jackpot-rules");
}

TEST_F(Jackpot, TheHitsAreFetchedOnceAndTheOpenTabIsKept) {
    player.tap(kBubble);
    player.tap(text("movehelp_tab2"));
    EXPECT_FALSE(player.sees(helpText("move_pot_help")));
    player.tap(kClose);
    player.tap(kBubble);

    // The tab was not tapped again, so finding rows here means the window reopened on the hits.
    ASSERT_THAT(rows(), SizeIs(4));
    EXPECT_THAT(player.textsOf(*rows()[0]), ElementsAre("Người Chơi", "Cước", "Nổ Hũ", "Điểm"));
    EXPECT_THAT(player.textsOf(*rows()[1]),
                ElementsAre("Ong_Phuc", HasSubstr(text("chan_xuongcuoc_thienkhai1")), "2.150.400", "23"));
    EXPECT_THAT(player.findAll<GMWaitNode>(), IsEmpty());
    EXPECT_THAT(player.requests("5040"), SizeIs(1));
}

TEST_F(Jackpot, ALaterListReplacesTheHitsWhateverItHolds) {
    player.tap(kBubble);
    player.tap(text("movehelp_tab2"));
    // Four entries make three hits, as the bare 7 is dropped, while the entry whose cIds is no
    // list still gets a row.
    push(R"({"cmd": 5040, "h": [
        {"dn": "Nguyen_Thi_Minh_Khai", "p": 1234, "m": 987654321000, "cIds": [2, 3, 13, 18, 19, 22, 29, 33, 42]},
        7, {"dn": "Đặng Thị Hường", "m": -1500, "cIds": [19, 6, 40]}, {"cIds": "none"}]})");

    ASSERT_THAT(rows(), SizeIs(4));
    EXPECT_THAT(player.textsOf(*rows()[1]),
                ElementsAre("Nguyen_Thi_Minh", testing::_, "987.654.321.000", "1.234"));
    EXPECT_GT(rows()[1]->size().height, rows()[3]->size().height);
    // Of the ids 19, 6 and 40 the middle one adds an empty name but keeps its separator, hence the
    // two commas in a row.
    EXPECT_THAT(player.textsOf(*rows()[2]), AllOf(Contains(text("chan_xuongcuoc_nhalauxehoi_show") + ", , " +
                                                           text("chan_xuongcuoc_thienkhai3")),
                                                  Contains("-1.500")));
    photograph("jackpot-hits");

    // An answer wrapped in an array does not count and leaves the rows alone, whereas the bare
    // message without a list empties them down to the heading.
    push(R"([5, {}, {"cmd": 5040}])");
    EXPECT_THAT(rows(), SizeIs(4));
    push(R"({"cmd": 5040})");
    EXPECT_THAT(rows(), SizeIs(1));
    EXPECT_TRUE(player.canTap(kClose));
}

}  // namespace
}  // namespace vedo::test
