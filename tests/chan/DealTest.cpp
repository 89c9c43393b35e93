/*
 * Drives the dealing animation by simulated time and checks what it shows and when it calls back.
 * A deal lays the piles, lets the player pick the stock and then the dealer's pile, turns that
 * pile to the first player and ends. The fixture counts both callbacks, so each test can tell too
 * early from too often. Between the steps, taps on the pick buttons and direct calls stand for
 * picks that come from the player or from the table.
 */
#include "ChanTest.h"
#include "chan/deal/GMChanDealCard.h"
#include "ui/widgets/GMButtonFrame.h"

namespace vedo::test {
namespace {

// Seconds in one step of the deal. Times are given in steps, with a few hundredths either side to
// catch the moment of change.
constexpr double kStep = 0.14;

class Deal : public ChanTest {
protected:
    Deal() {
        deal.setTimeTronBai(5100);
        deal.setCardCai(7);
        deal.setCallbackDealFinish([this] { ++laid; });
        deal.setCallbackFinishAll([this] { ++finished; });
    }

    auto livePickButtons() const {
        const auto& buttons = deal.pickButtons();
        return std::count_if(buttons.begin(), buttons.end(),
                             [](auto* button) { return button->isVisible(); });
    }

    GMChanDealCard& deal = *table->add(GMChanDealCard::create());
    int laid = 0;
    int finished = 0;
};

TEST_F(Deal, ThePilesAreLaidAfterThirtyThreeSteps) {
    deal.startDeal(true);
    // Stops at 4.60 s, just before 33 x 0.14 = 4.62; the next pass goes to 4.64.
    pass(33 * kStep - 0.02);
    EXPECT_EQ(laid, 0);
    EXPECT_EQ(livePickButtons(), 0);
    pass(0.04);
    EXPECT_EQ(laid, 1);
    EXPECT_EQ(livePickButtons(), 5);
    EXPECT_THAT(screen->calls, ElementsAre("program toast " + text("chan_dealcards_chonnoc")));

    pass(2 * kStep);
    // Two half piles meet at one point, 130 from the centre at -18 degrees: 130 cos 18 = 123.64
    // and 130 sin 18 = 40.17.
    EXPECT_THAT(deal.getCards1ByTag(1)->position(), IsAt(123.64, -40.17));
    EXPECT_THAT(deal.getCards2ByTag(4)->position(), IsAt(123.64, -40.17));
    deal.stopDeal();
    EXPECT_EQ(livePickButtons(), 0);
}

TEST_F(Deal, TheDealersPileTurnsToTheFirstPlayer) {
    // With pile 1 as the stock, pile 4 lies to the left.
    const struct {
        int firstSlot, quarters;
        Vec2 end;
    } cases[] = {{3, 0, {-130, 0}}, {0, 1, {0, -130}}, {2, 3, {0, 130}}, {9, 0, {-130, 0}}};
    // Slot 3 needs no turn, slot 0 one quarter and slot 2 three; the slot 9, which no seat has,
    // also gives none. A quarter takes (-130, 0) to (0, -130).
    for (const auto& each : cases) {
        finished = 0;
        deal.setFirstUser(each.firstSlot);
        deal.startDeal(true);
        pass(36 * kStep);
        tap(*deal.pickButtons()[1]);
        EXPECT_EQ(livePickButtons(), 0);
        deal.chonNoc();
        pass(4 * kStep);
        EXPECT_EQ(livePickButtons(), 4);
        EXPECT_THAT(deal.getCards1ByTag(1)->position(), IsAt(5, 0));

        tap(*deal.pickButtons()[4]);
        deal.chonCai();
        // Each quarter turn takes three steps. One quarter makes 8 steps, 1.12 s, so this stops at
        // 1.09 and the next pass at 1.16, with the end between them.
        pass((3 + 3 * each.quarters + 2) * kStep - 0.03);
        EXPECT_TRUE(deal.dealerCard().isShowing() && deal.dealerCard().isFaceUp());
        EXPECT_THAT(table->toLocal(deal.dealerCard().getGMWorldPos()), IsAt(each.end.x, each.end.y));
        EXPECT_EQ(finished, 0);
        pass(0.07);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(deal.dealerCard().isShowing());
    }
}

TEST_F(Deal, EndsOnceWhateverOrderThePicksArriveIn) {
    deal.autoChonNocChonCai();
    pass(20 * kStep);
    EXPECT_EQ(finished, 0) << "nothing was dealt yet";

    deal.startDeal(true);
    pass(kStep);
    // The dealer's pick comes before the piles are laid and before any stock is picked, and the
    // automatic pick follows on top. The deal must still end exactly once.
    deal.chonCai();
    deal.autoChonNocChonCai();
    pass(40 * kStep);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(livePickButtons(), 0);

    deal.startDeal(false);
    deal.autoChonNocChonCai();
    pass(4 * kStep);
    // Stops the deal with its picks already made; the long wait shows that no queued step finishes
    // it later.
    deal.stopDeal();
    pass(40 * kStep);
    EXPECT_EQ(finished, 1) << "a stopped deal went on";
    EXPECT_FALSE(deal.dealerCard().isShowing());
}

}  // namespace
}  // namespace vedo::test
