/*
 * Checks the rules of a single hand by scripted play: a fixed deal goes in, a list of moves is
 * played, and the step, the awaited players and the marks on players are read back. playOut() does
 * the shared part and expects each scripted move to be accepted, so tests try refused moves on the
 * Round that it returns. Players are numbered by the place of their hand in the list, and player 0
 * makes the first discard. No clock, table or connection takes part.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "sandbox/base/Random.h"
#include "sandbox/rules/Round.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using enum Move::Kind;

struct Turn {
    int who;
    Move move;
};

/// The first hand is the dealer's. The stock starts with the given draws.
Round playOut(std::vector<Cards> hands, Cards draws, const std::vector<Turn>& turns) {
    // Fills up the stock with 17s behind the given draws. The deal is thus not a real deck, and a
    // script that draws past its given cards gets a 17.
    draws.resize(kStockSize, 17);
    Deal deal;
    deal.hands = std::move(hands);
    deal.stock = std::move(draws);
    Round round(deal, std::nullopt);
    round.open();
    for (const Turn& turn : turns) {
        EXPECT_TRUE(round.play(turn.who, turn.move)) << "move " << &turn - turns.data();
    }
    return round;
}

TEST(Round, TheDealerIsCountedFromThePickerUnlessRigged) {
    for (int seed = 0; seed < 50; ++seed) {
        Random random(seed, "");
        const Deal fair = dealCards({0, 2, 3}, 2, {}, random);
        // Counting starts with the picker as one. Seat 2 is at index 1 of the list, so rank r
        // lands on index (1 + r - 1) % 3, which is r % 3.
        EXPECT_EQ(fair.dealer, rankOf(fair.cai) % 3);
        const Deal rigged =
            dealCards({0, 1, 2, 3}, 0, {.hands = {{1, kWaitsFor16}}, .stock = {16}, .dealerSeat = 3}, random);
        EXPECT_EQ(rigged.hands[1], kWaitsFor16);
        EXPECT_EQ(rigged.stock.front(), 16);
        EXPECT_EQ(rigged.hands[3].size(), 20U);
        // A chosen dealer needs a cai that agrees with the count: from index 0 to index 3 of four,
        // (0 + r - 1) % 4 == 3 holds just when r % 4 is 0.
        EXPECT_EQ(rankOf(rigged.cai) % 4, 0);
    }
}

TEST(Round, IllegalMovesAreRefused) {
    Round round = playOut({with(kScattered, 6), kWaitsFor16}, {}, {});
    EXPECT_FALSE(round.play(1, {Discard, 1})) << "out of turn";
    EXPECT_FALSE(round.play(0, {Discard, 1})) << "not held";
    EXPECT_FALSE(round.play(0, {Discard, 9999}));
    ASSERT_TRUE(round.play(0, {Discard, 6}));
    // After a discard the next player may eat or draw; Pass belongs to the step after a draw and
    // is refused here.
    for (const Move move : {Move{Eat, 1}, {Eat, 8}, {Pass}, {Discard, 1}, {TraCua, 1}, {Chiu}, {Win}}) {
        EXPECT_FALSE(round.play(1, move));
    }
    EXPECT_EQ(round.players()[1].hand, kWaitsFor16);
}

TEST(Round, FaultsStandAndMarkThePlayer) {
    const struct {
        const char* name;
        std::vector<Turn> turns;
        bool treoTranh, barred;
    } cases[] = {
        {"a plain cạ", {{0, {Discard, 11}}, {1, {Eat, 9}}, {1, {Discard, 10}}}, false, false},
        {"a cạ while holding the twin", {{0, {Discard, 10}}, {1, {Eat, 9}}}, true, false},
        {"a cạ with half a chắn", {{0, {Discard, 6}}, {1, {Eat, 7}}}, false, true},
        {"discarding what was eaten", {{0, {Discard, 7}}, {1, {Eat, 7}}, {1, {Discard, 7}}}, false, true},
        {"eating what was discarded",
         {{0, {Discard, 11}}, {1, {Eat, 9}}, {1, {Discard, 4}}, {0, {Draw}}, {0, {Pass}}, {1, {Eat, 5}}},
         false,
         true},
        {"discarding twice",
         {{0, {Discard, 11}},
          {1, {Eat, 9}},
          {1, {Discard, 1}},
          {0, {Draw}},
          {0, {Pass}},
          {1, {Eat, 4}},
          {1, {Discard, 1}}},
         false,
         true},
    };
    // A fault is let through and leaves a mark; it is not refused. Eating 10 with 9 while holding
    // another 10 sets treoTranh but does not bar. The last two cases need the 4 on top of the
    // stock.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Round round = playOut({with(kScattered, 6), kWaitsFor16}, {4}, each.turns);
        EXPECT_EQ(round.players()[1].treoTranh, each.treoTranh);
        EXPECT_EQ(round.firstBarred() == 1, each.barred);
    }
}

TEST(Round, ABarredPlayerIsOfferedNothing) {
    // Eating 6 with a 7 bars player 1. The 16 drawn later is what the dealt hand waited for, yet
    // the step is a plain EatOrPass and not WinOffer.
    const Round round = playOut({with(kScattered, 6), kWaitsFor16}, {16},
                                {{0, {Discard, 6}}, {1, {Eat, 7}}, {1, {Discard, 7}}, {0, {Draw}}});
    EXPECT_EQ(round.step(), Step::EatOrPass);
}

TEST(Round, TraCuaTakesThePlaceOfTheCard) {
    // Player 1 draws the 8, player 2 takes it by chíu, and the 11 given back lands in the drawer's
    // column. 9 and 11 share a rank, so the drawer may eat it.
    Round drawn = playOut({with(kScattered, 6), kWaitsFor16, kThreeEights}, {8},
                          {{0, {Discard, 6}}, {1, {Draw}}, {2, {Chiu}}, {2, {TraCua, 11}}});
    EXPECT_THAT(drawn.players()[1].columnCards(), ElementsAre(11));
    EXPECT_EQ(drawn.step(), Step::EatOrPass);
    EXPECT_TRUE(drawn.play(1, {Eat, 9})) << "the drawer still decides";

    Round discarded =
        playOut({with(kScattered, 8), kThreeEights}, {}, {{0, {Discard, 8}}, {1, {Chiu}}, {1, {TraCua, 11}}});
    EXPECT_EQ(discarded.step(), Step::EatOrDraw);
    EXPECT_FALSE(discarded.play(1, {Eat, 9})) << "nobody eats their own trả cửa";

    // Here the drawer makes the chíu, so nobody is left to decide on the 11 but the next player,
    // 0.
    const Round own = playOut({with(kScattered, 6), kThreeEights}, {8},
                              {{0, {Discard, 6}}, {1, {Draw}}, {1, {Chiu}}, {1, {TraCua, 11}}});
    EXPECT_EQ(own.step(), Step::EatOrDraw);
    EXPECT_THAT(own.awaited(), ElementsAre(0));
}

TEST(Round, WinsGoToChiuFirstAndThenInTurnFromTheDrawer) {
    // Seven chắn, the cạ 9-10 and 12-14, and a lone 15 that 15, 16 or 17 completes. Turning the
    // last three cards into 16s lets the same player claim a 16 by chíu.
    const Cards waitsFor15To17 = {0, 0, 2, 2, 6, 6, 11, 11, 18, 18, 21, 21, 23, 23, 9, 10, 12, 14, 15};
    Cards threeSixteens = waitsFor15To17;
    std::fill_n(threeSixteens.end() - 3, 3, 16);
    const auto offered = [](const Cards& third) {
        return playOut({with(kScattered, 6), kWaitsFor16, third}, {16}, {{0, {Discard, 6}}, {1, {Draw}}});
    };

    Round round = offered(waitsFor15To17);
    ASSERT_TRUE(round.play(2, {Win}));
    EXPECT_FALSE(round.winner()) << "the drawer has yet to answer";
    ASSERT_TRUE(round.play(1, {DeclineWin}));
    EXPECT_EQ(round.winner(), 2);
    EXPECT_THAT(offered(threeSixteens).awaited(), ElementsAre(2, 1));

    const Round onDiscard =
        playOut({with(kScattered, 16), kWaitsFor16, threeSixteens}, {}, {{0, {Discard, 16}}});
    EXPECT_EQ(onDiscard.step(), Step::WinOffer);
    EXPECT_THAT(onDiscard.awaited(), ElementsAre(2)) << "a discard wins only by chíu";
}

TEST(Round, TheDealerMayTurnDownThienU) {
    // The dealer holds a complete hand before the first move, and has to decline the win before a
    // discard is accepted.
    Round round = playOut({with(kWaitsFor16, 16), kScattered}, {}, {});
    EXPECT_FALSE(round.play(0, {Discard, 1}));
    EXPECT_TRUE(round.play(0, {DeclineWin}));
    EXPECT_TRUE(round.play(0, {Discard, 1}));
}

}  // namespace
}  // namespace sandbox
