/*
 * Exercises the panel on which a winner declares combinations and on which the winning hand and
 * the stock are shown. Taps on its buttons change an ordered list of chosen ids, from which the
 * declared text is built. Showing the panel as winner or as onlooker decides whether those taps
 * and the send button work, and a reset prepares it for the next hand. The splitting of a hand
 * into rows is a static function and is checked without the panel.
 */
#include "ChanTest.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "chan/declaration/GMChanXuongCuocButton.h"

namespace vedo::test {
namespace {

using Row = GMChanXuongCuoc::Row;

constexpr int kXuong = 1;
// The first of the ids that one button steps through; its second count is 27.
constexpr int kTom = 26;

class Declaration : public ChanTest {
protected:
    void choose(int id) { tap(*panel.buttonFor(id)); }

    GMChanXuongCuoc& panel = *screen->add(GMChanXuongCuoc::create());
};

TEST_F(Declaration, AButtonStepsThroughItsCountsAndMovesToTheEnd) {
    panel.showChonCuoc(true);
    choose(kTom);
    EXPECT_EQ(panel.declaredText(), text("chan_xuongcuoc_co") + text("chan_xuongcuoc_tom1"));
    choose(kXuong);
    // The second tap raises the count and also moves the entry behind the one chosen in between,
    // so the order is 1, 27.
    choose(kTom);
    EXPECT_THAT(panel.chosenIds(), ElementsAre(1, 27));
    EXPECT_EQ(panel.declaredText(), text("chan_xuongcuoc_xuong") + " , " + text("chan_xuongcuoc_tom2"));

    // These bring the button to five taps in all. It has four counts, so the fifth takes the entry
    // out, as the second tap does for the button with a single count.
    for (const int id : {kTom, kTom, kTom, kXuong}) {
        choose(id);
    }
    EXPECT_THAT(panel.chosenIds(), IsEmpty());
    EXPECT_EQ(panel.declaredText(), "");
}

TEST_F(Declaration, OnlyTheWinnerDeclaresAndEachHandStartsAfresh) {
    panel.showChonCuoc(true);
    choose(kTom);
    tap(*panel.sendButton());
    EXPECT_FALSE(panel.sendButton()->isShowing());
    panel.addDecs2("Bà Tám : ", "+500");
    panel.addLine();
    panel.showEndGame();
    EXPECT_THAT(panel.resultLines(), ElementsAre("Bà Tám : +500"));

    panel.doReset();
    panel.setUserXuongCuoc("Nguyen Van An");
    // An onlooker's tap changes nothing: the text stays the waiting line, with the winner's name
    // cut to "Nguyen Van".
    panel.showChonCuoc(false);
    choose(kXuong);
    EXPECT_EQ(panel.declaredText(), fillMark(text("chan_xuongcuoc_wait"), "Nguyen Van"));
    EXPECT_FALSE(panel.sendButton()->isShowing());
    EXPECT_THAT(panel.resultLines(), IsEmpty());

    panel.doReset();
    panel.showChonCuoc(true);
    choose(kTom);
    EXPECT_THAT(panel.chosenIds(), ElementsAre(kTom));
    EXPECT_TRUE(panel.sendButton()->isShowing());
}

TEST_F(Declaration, AnUnknownCombinationHasNoDescription) {
    EXPECT_EQ(panel.GetDecsByIndex(19), text("chan_xuongcuoc_nhalauxehoi_show"));
    for (const int id : {-1, 0, 7, 47}) {
        EXPECT_EQ(panel.GetDecsByIndex(id), "");
    }
}

TEST_F(Declaration, TheWinningHandIsSplitIntoRows) {
    const struct {
        Row hand, top, middle, bottom;
    } cases[] = {
        {{5, 5, 9, 10, 2, 2, 7, 7}, {5, 5, 2, 2}, {9, 10}, {7, 7}},
        {{4, 4, 8, 8, 8, 8}, {4, 4}, {}, {8, 8, 8, 8}},
        {{8, 8, 7, 8}, {8, 8}, {}, {7, 8}},
        {{1, 1, 3, 7, 8}, {1, 1}, {}, {7, 8}},
        {{1}, {}, {}, {}},
    };
    // Pairs of equal cards go to the top row and pairs of one number but different kinds to the
    // middle. The last pair goes to the bottom, or the last four if they are equal. A card left
    // without a partner, like the 3 in the fourth case, is dropped.
    for (const auto& each : cases) {
        Row top, middle, bottom;
        GMChanXuongCuoc::processingCardXuongCuoc(top, middle, bottom, each.hand);
        EXPECT_EQ(std::tie(top, middle, bottom), std::tie(each.top, each.middle, each.bottom));
    }
}

TEST_F(Declaration, ShowsTheHandOrTheStockButNothingThatIsNoCard) {
    const auto made = engine::Node::madeCount();
    panel.setCardsXuongCuoc({9, 10, -1, -1, 24, 7});
    panel.setCardsTrenNoc({3, -2, 5});
    panel.showChonCuoc(false);
    // Setting and showing cards must reuse the nodes the panel already has.
    EXPECT_EQ(engine::Node::madeCount(), made);
    // The 24 is no card and is left out, while -1 is one; the pair of -1 comes before 9, 10.
    EXPECT_THAT(panel.shownCards(), ElementsAre(-1, -1, 9, 10, 7));

    tap(*panel.stockToggle());
    EXPECT_THAT(panel.shownCards(), ElementsAre(3, 5));
    // A list of 31 cards shows nothing at all, not its first part; the same goes for a hand of 26
    // below.
    panel.setCardsTrenNoc(Row(31, 0));
    EXPECT_THAT(panel.shownCards(), IsEmpty());

    tap(*panel.stockToggle());
    // Switching back brings the five cards of the hand again, untouched by what was set for the
    // stock.
    EXPECT_EQ(panel.shownCards().size(), 5U);
    panel.setCardsXuongCuoc(Row(26, 0));
    EXPECT_THAT(panel.shownCards(), IsEmpty());
}

}  // namespace
}  // namespace vedo::test
