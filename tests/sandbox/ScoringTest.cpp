/*
 * Checks what follows a claim to have won, one function at a time: whether the cards win, which
 * combinations they form and what those are worth, how a declaration is judged against the truth,
 * and how units become payments. Combinations are plain numbers, with the same meaning in the
 * truth and in a declaration. The functions are called with all that they need, so each row stands
 * by itself. In a Win the hand leaves out the winning card, and hand, groups and that card
 * together make twenty.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "sandbox/rules/Settlement.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

/// Three chắn and four cạ, all black and without a tôm, to build hands around.
Cards around(Cards more) {
    // Fourteen cards, so hand, groups and winning card have to bring six more: around({20, 20,
    // 22}) with the group 22, 22 and the card 22 makes twenty.
    const Cards core = {4, 4, 7, 7, 13, 13, 3, 5, 12, 14, 15, 17, 1, 2};
    more.insert(more.end(), core.begin(), core.end());
    return more;
}

TEST(Scoring, HandsScoreAsTheRulesList) {
    const struct {
        Win win;
        Combinations ids;
        int points, ga;
    } cases[] = {
        {{{0, 0, 1, 2, 4, 4, 7, 7, 10, 10, 12, 14, 15, 16, 17, 18, 18, 21, 22}, {}, 16}, {1}, 2, 0},
        {{{3, 3, 4, 5, 7, 7, 9, 10, 13, 13, 16, 19, 20, 22, 22}, {{1, 1}, {12, 14}}, 16, true},
         {3, 11, 26},
         6,
         1},
        {{{-1, 1, 1, 7, 7, 9, 10, 13, 13, 18, 19, 20, 20, 22, 23}, {{21, 21}, {15, 17}}, -1},
         {13, 15, 31},
         15,
         2},
        {{{0, 1, 3, 3, 13, 13, 13, 15, 17, 19, 19},
          {{7, 7, 7, 7}, {10, 10}, {10, 10}},
          13,
          false,
          false,
          true},
         {2, 14, 25, 34, 43},
         11,
         1},
        {{{0, 4, 4, 6, 7, 10, 11, 13, 13, 15, 16, 18, 19, 22, 22, 22, 22}, {{9, 9}}, 0, true},
         {3, 11, 18, 38},
         23,
         1},

        {{around({20, 20, 19, 19, 22, 22}), {}, std::nullopt}, {4}, 3, 0},
        {{around({-1, -1, -1, -1, 22}), {}, 22, false, true}, {5, 11, 16, 38}, 15, 1},
        {{around({20, 20, 22}), {{22, 22}}, 22}, {9, 11}, 5, 1},
        {{around({-1, -1, 11, 11, 18}), {}, 18, true}, {3, 11, 21}, 32, 1},
        {{around({18}), {{9, 9}, {11, 11}}, 18, true}, {3, 11, 20, 22}, 39, 1},
        {{around({18}), {{9, 9}, {11, 11}}, 18, false}, {11}, 4, 0},
        {{{0, 6, 6, 9, 9, 4, 4, 13, 13, 20, 20, 3, 5, 12, 14, 15, 17, 21, 22},
          {},
          0,
          true,
          false,
          false,
          {9}},
         {3, 11, 19, 23},
         49,
         1},
        {{{0, 0, 1, 1, 2, 2, 4, 4, 6, 6, 7, 7, 9, 9, 12, 12, 20, 20, 22}, {}, 22}, {17}, 12, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.ids));
        ASSERT_TRUE(isWinning(each.win));
        EXPECT_EQ(combinationsOf(each.win), each.ids);
        EXPECT_EQ(pointsOf(each.ids), each.points);
        EXPECT_EQ(gaOf(each.ids), each.ga);

        const Cards shown = layOut(each.win);
        ASSERT_EQ(shown.size(), 20U);
        // A hand that wins as dealt has no winning card; value_or() then compares the last card
        // with itself, and the check passes.
        EXPECT_EQ(shown.back(), each.win.card.value_or(shown.back()));
        for (std::size_t index = 0; index < shown.size(); index += 2) {
            EXPECT_EQ(rankOf(shown[index]), rankOf(shown[index + 1]));
        }
    }
}

TEST(Scoring, NearMissesDoNotWin) {
    EXPECT_FALSE(isWinning({kWaitsFor16, {}, 17})) << "only five chắn";
    EXPECT_FALSE(isWinning({kWaitsFor16, {}, 4})) << "leaves cards unpaired";
    // The second -1 gives this hand seven chắn and three cạ, and it is refused; the row above that
    // wins on a lone -1 has six chắn.
    EXPECT_FALSE(isWinning({{-1, 0, 0, 4, 4, 7, 7, 13, 13, 19, 19, 22, 22, 3, 5, 12, 14, 15, 17}, {}, -1}))
        << "chi chi, not as bạch thủ";
}

TEST(Scoring, DeclarationsAreJudged) {
    const struct {
        Combinations truth, declared;
        Terms terms;
        Fault fault;
        int unitsEach;
        Combinations wrong, missed;
    } cases[] = {
        {{3, 11, 26}, {26, 3, 11}, {}, Fault::None, 6, {}, {}},
        {{3, 11, 26}, {3, 11, 26}, {.potOn = true}, Fault::None, 11, {}, {}},
        {{3, 11, 26}, {}, {.potOn = true}, Fault::None, 2, {}, {3, 11, 26}},
        {{13, 15, 31}, {11, 30}, {}, Fault::None, 6, {}, {13, 15, 31}},
        {{3, 11, 19}, {18}, {}, Fault::None, 20, {}, {3, 11, 19}},
        {{17, 42}, {17, 41}, {}, Fault::None, 17, {}, {}},
        {{13}, {11, 13}, {}, Fault::WrongDeclaration, -7, {11}, {}},
        {{26}, {27, 24}, {.treoTranh = true}, Fault::WrongDeclaration, -5, {27, 24}, {26}},
        {{11}, {11}, {.treoTranh = true}, Fault::TreoTranh, 0, {}, {}},
        {{3}, {3}, {.mode411 = true}, Fault::UnderFourPoints, -11, {}, {}},
        {{11}, {11}, {.mode411 = true}, Fault::None, 4, {}, {}},
    };
    // Units follow what was declared, not the truth: 13, 15, 31 are worth 15 points, but declaring
    // 11, 30 brings 6. With the pot on, one gà adds five units, so 6 becomes 11. An empty
    // declaration counts two units, the points of combination 1. A wrong declaration takes
    // precedence over treoTranh.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.declared));
        const Verdict verdict = judge(each.truth, each.declared, each.terms).value();
        EXPECT_EQ(verdict.fault, each.fault);
        EXPECT_EQ(verdict.unitsEach, each.unitsEach);
        EXPECT_EQ(verdict.wrong, each.wrong);
        EXPECT_EQ(verdict.missed, each.missed);
    }
    // These give no verdict at all, unlike a wrong declaration, which is judged and paid for.
    for (const Combinations& nonsense : {Combinations{6}, {47}, {-1}, {3, 3}, {26, 27}}) {
        EXPECT_FALSE(judge({3, 27}, nonsense, {}));
    }
}

TEST(Scoring, NobodyPaysMoreThanTheyHave) {
    // Each loser owes 100 and pays what there is: 100 out of 900, but 50 out of 50.
    EXPECT_THAT(settle({0, 900, 50}, 0, 100, std::nullopt), ElementsAre(150, -100, -50));
    // Player 3 owes 100 for each of three losers, 300 in all, and has only 250.
    EXPECT_THAT(settle({0, 900, 900, 250}, 1, 100, 3), ElementsAre(0, 250, 0, -250)) << "báo pays for all";
    // A negative amount turns the payment round: the declarer owes 200, has 150, and the others
    // get 75 each.
    EXPECT_THAT(settle({150, 0, 0}, 0, -100, 1), ElementsAre(-150, 75, 75));
}

}  // namespace
}  // namespace sandbox
