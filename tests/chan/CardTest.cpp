/*
 * Checks single cards, the rules that sort and group lists of them, and the pool that supplies
 * them. Cards that are to be tapped or animated are first added to the fixture's table, since it
 * is the stage's frames that deliver touches and run effects. The sorting and grouping tests need
 * no scene and work on loose cards, compared by index. The last test follows one pool from its
 * first card through an extra one to a reset.
 */
#include "ChanTest.h"
#include "chan/GMGroup100Card.h"
#include "chan/GMLogicChan.h"

namespace vedo::test {
namespace {

using Indices = std::vector<int>;

class Cards : public ChanTest {
protected:
    static CardList cardsOf(const Indices& indices) {
        CardList cards;
        for (const int index : indices) {
            cards.push_back(GMCard::create());
            cards.back()->setIndex(index);
        }
        return cards;
    }
};

TEST_F(Cards, AnIndexGivesNumberKindAndNameAndAnythingElseIsIgnored) {
    const auto card = GMCard::create();
    const auto identity = [&] {
        return std::tuple(card->getIndex(), card->getNumCard(), card->getKindCard(), card->getNameCard());
    };
    card->set(0, 0);
    EXPECT_EQ(identity(), std::tuple(-1, 0, 0, "CHI CHI"));
    // The index is three times the number less two, plus the kind less one: number 9 and kind 3
    // give 21 + 2 = 23, and below, 4 and 2 give 6 + 1 = 7. The first argument of set is one less
    // than the number.
    card->set(8, 3);
    EXPECT_EQ(identity(), std::tuple(23, 9, 3, "CỬU SÁCH"));
    EXPECT_TRUE(card->isFaceUp());

    card->setIndexHidden(7);
    // Indices run from -1 to 23, so -2 and 24 are the nearest bad values. They must leave both the
    // identity and the hidden side as they were.
    for (const int bad : {-2, 24, 1 << 30}) {
        card->setIndex(bad);
        card->setServerIndex(bad);
    }
    EXPECT_EQ(identity(), std::tuple(7, 4, 2, "TỨ VĂN"));
    EXPECT_FALSE(card->isFaceUp());
}

TEST_F(Cards, AreTouchedWhereTheyAreDrawnEvenFaceDown) {
    GMCard* card = table->add(GMCard::create());
    int touches = 0;
    card->setGMCallbackTouch([&](GMCard*) { ++touches; });
    card->setCircleMode(true);
    card->setRotation(90);

    // In circle mode the turned card is drawn away from its own position, so a tap there misses
    // and one 150 to the right hits.
    tap(*table, {0, 0});
    EXPECT_EQ(touches, 0);
    tap(*table, {150, 0});
    EXPECT_EQ(touches, 1);
    card->setVisible(false);
    tap(*table, {150, 0});
    EXPECT_EQ(touches, 1);
}

TEST_F(Cards, AFlipEndsFaceUpUnlessAResetCutsItShort) {
    GMCard* card = table->add(GMCard::create());
    card->runEffectFlipCard();
    pass(0.6);
    EXPECT_TRUE(card->isFaceUp());

    card->runEffectFlipCard();
    pass(0.1);
    // Cuts in after 0.1 s of the flip. The wait that follows would let a leftover action turn the
    // card up.
    card->reset();
    pass(0.6);
    EXPECT_FALSE(card->isFaceUp());
}

TEST_F(Cards, AHandIsShownAsChiuChanCaBaDauAndTheRest) {
    const std::pair<Indices, Indices> cases[] = {
        {{}, {}},
        {{3, 4, 5, 5, 5}, {5, 5, 3, 4, 5}},
        {{6, 7, 6, 2, 6, 6}, {6, 6, 6, 6, 2, 7}},
        {{0, 5, 4, 3, 10, 9, -1, 20, 20, -1, 23, 23, 23, 23},
         {23, 23, 23, 23, -1, -1, 20, 20, 9, 10, 3, 4, 5, 0}},
    };
    // Three neighbouring indices such as 3, 4, 5 share a number. In the second case two of the 5s
    // make a pair and the third completes 3, 4, 5; in the third case four 6s stay together and the
    // unrelated 2 and 7 follow.
    for (const auto& [dealt, shown] : cases) {
        const CardList hand = GMLogicChan::sortCardsHand(cardsOf(dealt));
        EXPECT_EQ(indicesOf(hand), shown);
        EXPECT_TRUE(GMLogicChan::sortCardsHand(hand) == hand) << "identical cards swapped places";
    }
}

TEST_F(Cards, EatenCardsAreCutIntoPairsAndFours) {
    const struct {
        Indices cards, groupIndices;
        std::vector<Indices> groups;
    } cases[] = {
        {{3, 4, 9, 9, 9, 9}, {3, 9}, {{3, 4}, {9, 9, 9, 9}}},
        {{9, 9, 9, 9}, {9, 9}, {{9, 9}, {9, 9}}},
        {{9, 9, 3, 4, 9, 9}, {9, 3}, {{9, 9}, {3, 4}}},
        {{3, 4, 5}, {3, 5, 7}, {{3, 4}}},
    };
    // Each group index names the card a group starts with, and their count decides the cut: four
    // 9s are one four for a single 9, but two pairs for 9, 9. In the last case 5 has no partner
    // and 7 no card, so neither gives a group.
    for (const auto& each : cases) {
        std::vector<Indices> groups;
        for (const auto& group : GMLogicChan::parseCardCuaTrenGuest(cardsOf(each.cards), each.groupIndices)) {
            groups.push_back(indicesOf(group));
        }
        EXPECT_EQ(groups, each.groups);
    }
}

TEST_F(Cards, ThePoolHasFourOfEachAndMakesAFifthUnderProtest) {
    GMGroup100Card pool;
    pool.initPool100Cards(table);
    pool.setGMCallbackTouch([](GMCard*) {});
    for (int copy = 0; copy < 4; ++copy) {
        EXPECT_EQ(pool.getAndRemoveCardStoredByIndex(-1), pool.allCards()[copy].get());
    }
    EXPECT_THAT(stage.recordedMessageBoxes(), IsEmpty());

    // The four copies are used up, so the pool makes a card, reports it in one message box and
    // adds it to the table: 25 indices times 4, plus 1, are 101 children.
    GMCard* extra = pool.getAndRemoveCardStoredByIndex(-1);
    ASSERT_EQ(stage.recordedMessageBoxes().size(), 1U);
    EXPECT_EQ(stage.recordedMessageBoxes()[0].text, "Null card == -1");
    EXPECT_EQ(table->children().size(), 101U);
    EXPECT_TRUE(extra->getGMCallbackTouch());

    extra->setVisible(true);
    extra->setSelected(true);
    extra->enableShadown(true);
    pool.setLastCardCuaTri(extra, nullptr);
    // The reset must reach the extra card as well, and make the first copy available again.
    pool.reset();
    EXPECT_FALSE(extra->isVisible() || extra->getSelected() || extra->isShadowed() || extra->isOutlined());
    EXPECT_EQ(pool.getLastCardCuaTri(), nullptr);
    EXPECT_EQ(pool.getCardStoredByIndex(-1), pool.allCards()[0].get());
}

}  // namespace
}  // namespace vedo::test
