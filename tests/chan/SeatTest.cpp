/*
 * Plays out what happens at two seats of a table, the player's own and the one to its right, which
 * share one pool of cards. A seat takes its cards from the pool and moves them between hand,
 * column and eaten groups, while the pool remembers the card that currently lies open. Several
 * tests therefore follow the table's order: a card is played, then eaten or taken, then released
 * from its old column. Positions are checked after enough simulated time for the moves to end. The
 * remaining tests cover records, money, the turn ring, screen shapes and taps on a seat.
 */
#include "ChanTest.h"
#include "chan/GMGroup100Card.h"
#include "chan/seat/GMChanUser.h"
#include "net/Fields.h"

namespace vedo::test {
namespace {

/// Near a card's top left corner, which no neighbour in the fan covers.
constexpr Vec2 kCardCorner{-15, 80};

class Seats : public ChanTest {
protected:
    Seats() {
        pool.initPool100Cards(table);
        // The seats are made by the member initialisers, before this body runs, so the handler
        // finds its seat.
        pool.setGMCallbackTouch([this](GMCard* card) { own.handleTouchCards(card); });
    }

    GMChanUser& addSeat(int slot, Vec2 position) {
        GMChanUser* seat = table->addAt(GMChanUser::create(), position);
        seat->setGMIndex(slot);
        const auto record = engine::make<GMUserDataChan>();
        // The slot number doubles as the user id, which is how a test can tell that a card belongs
        // to seat "1".
        record->uid = std::to_string(slot);
        seat->loadUserData(record);
        return *seat;
    }

    void deal(std::vector<int> hand) {
        // The seat draws its hand from the record, so the record is filled first.
        own.getGMUserDataChan()->handCards = std::move(hand);
        own.showAllCardsAsGuest(pool);
    }

    /// What the table does after an eat or a chíu.
    void releaseTableCard(GMChanUser& from, const GMChanUser& eater) {
        // The pool's card is cleared last, because it is still needed to give it its new owner.
        from.removeLastCardCuaTri();
        pool.getLastCardCuaTri()->setUID_Using(eater.getGMUserDataChan()->uid);
        pool.setLastCardCuaTri(nullptr, nullptr);
    }

    // Distance from the centre of the fan: 140 for a card at rest, 190 for the selected one.
    static float radiusOf(const GMCard& card) { return (card.position() - card.getGMCirclePos()).length(); }

    GMGroup100Card pool;
    GMChanUser& own = addSeat(0, {0, -233});
    GMChanUser& right = addSeat(1, {565, 5});
};

TEST_F(Seats, TheHandFansOutAndTakesTouchesOnlyThen) {
    deal({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    own.showEffectOpenCardHandsNew();
    // At 1.75 s the fan is still opening and ignores touches; 0.1 s later it takes them.
    pass(1.75);
    tap(*own.hand()[3], kCardCorner);
    EXPECT_EQ(own.getCurrentSelectedCardHand(), nullptr);
    pass(0.1);

    // Twenty cards 12.7 degrees apart lie evenly about the vertical, so the first stands at -(20 -
    // 1) / 2 x 12.7 = -120.65 degrees.
    float angle = -9.5F * 12.7F;
    for (const auto& card : own.hand()) {
        EXPECT_NEAR(card->rotation(), angle, 0.01);
        EXPECT_THAT(card->position(), IsAt(140 * std::sin(engine::radians(angle)),
                                           140 * std::cos(engine::radians(angle)) - 223));
        tap(*card, kCardCorner);
        EXPECT_EQ(own.getCurrentSelectedCardHand(), card.get());
        // Lets the cards settle before the next tap, which is aimed by the card's current place.
        pass(0.15);
        angle += 12.7F;
    }
    // Selecting the last card has sent the one before it back to the circle.
    EXPECT_NEAR(radiusOf(*own.hand()[18]), 140, 0.01);
    EXPECT_NEAR(radiusOf(*own.hand()[19]), 190, 0.01);
    // A second tap on the selected card lets it go.
    tap(*own.hand()[19], kCardCorner);
    EXPECT_EQ(own.getCurrentSelectedCardHand(), nullptr);
}

TEST_F(Seats, ADiscardTakesTheSelectedTwinAndTheFanClosesUp) {
    deal({5, 5, 9});
    GMCard* twin = own.hand()[1].get();
    // Both 5s fit the discard; the selected second one must go, not the first.
    own.handleTouchCards(twin);
    const auto made = engine::Node::madeCount();
    own.doDANHBAI(pool, 5);
    pass(0.6);

    EXPECT_EQ(pool.getLastCardCuaTri(), twin);
    EXPECT_TRUE(twin->isOutlined());
    EXPECT_THAT(twin->position(), IsAt(290, -205));
    EXPECT_THAT(indicesOf(own.hand()), ElementsAre(5, 9));
    // Two cards remain, half a step of 12.7 degrees to either side.
    EXPECT_NEAR(own.hand()[1]->rotation(), 6.35, 0.01);
    EXPECT_EQ(own.getCurrentSelectedCardHand(), nullptr);
    // The discard moves the card from the hand and makes no new one.
    EXPECT_EQ(engine::Node::madeCount(), made);
}

TEST_F(Seats, ACardThatWasSelectedBeforeTheFanClosedUpIsSelectedByTheNextTouch) {
    deal({5, 9});
    GMCard* kept = own.hand()[1].get();
    own.handleTouchCards(kept);
    own.doDANHBAI(pool, 5);
    pass(0.6);
    // The discard has cleared the selection, so this touch must select the card and not be taken
    // for the second tap that releases it.
    own.handleTouchCards(kept);
    EXPECT_EQ(own.getCurrentSelectedCardHand(), kept);
}

TEST_F(Seats, ALongColumnIsSqueezedAndItsNewestCardStandsClear) {
    for (int index = 0; index < 9; ++index) {
        own.doBOCNOC(pool, index);
        right.doDANHBAI(pool, index);
        pass(0.4);
    }
    // Nine cards share the room of seven steps of 42, so each gap is 7/8 of a step and card 7 lies
    // at 7 x 0.875 = 6.125 steps. The right seat's column runs leftwards and has room for five
    // steps: 7 x 0.625 = 4.375.
    EXPECT_THAT(own.column()[7]->position(), IsAt(290 + 42 * 6.125, -205));
    EXPECT_THAT(own.column()[8]->position(), IsAt(290 + 42 * 7, -205));
    EXPECT_THAT(right.column()[7]->position(), IsAt(466.01 - 42 * 4.375, -35));
    EXPECT_THAT(right.column()[8]->position(), IsAt(466.01 - 42 * 5, -35));
    // Own cards came from the stock and are grey; the right seat's were discarded from its hand
    // and are not. Own's newest has no outline, since the right seat played after it.
    EXPECT_TRUE(own.column()[8]->isShadowed());
    EXPECT_FALSE(own.column()[8]->isOutlined());
    EXPECT_FALSE(right.column()[8]->isShadowed());
}

TEST_F(Seats, EatsAndChiusBecomeGroupsOfTheirOwn) {
    deal({4, 9, 9, 9, 20});
    right.doDANHBAI(pool, 3);
    own.doANBAI(pool, 5, 4);
    EXPECT_THAT(own.eatenGroups(), IsEmpty()) << "that is not the table card";

    own.doANBAI(pool, 3, 4);
    releaseTableCard(right, own);
    right.doBOCNOC(pool, 9);
    // Three 9s from the hand and the one just drawn make the four.
    own.doCHIU_SUCCESS(pool, 9);
    releaseTableCard(right, own);
    pass(0.8);
    own.doDANHBAI(pool, 20);
    // The right seat was dealt nothing, so the other three 20s have to come from the pool.
    right.doCHIU_SUCCESS(pool, 20);
    releaseTableCard(own, right);
    pass(0.8);

    ASSERT_EQ(own.eatenGroups().size(), 2U);
    EXPECT_THAT(indicesOf(own.eatenGroups()[0]), ElementsAre(3, 4));
    EXPECT_THAT(own.eatenGroups()[0][1]->position(), IsAt(-611, -272));
    // The second group stands one step of 42 further right: -611 + 42 = -569.
    EXPECT_THAT(own.eatenGroups()[1][3]->position(), IsAt(-569, -272));
    EXPECT_EQ(own.eatenGroups()[1][3]->z(), 476);
    EXPECT_THAT(indicesOf(right.eatenGroups().at(0)), ElementsAre(20, 20, 20, 20));
    EXPECT_THAT(right.eatenGroups()[0][0]->position(), IsAt(605.98, 173.06));
    EXPECT_TRUE(own.hand().empty() && own.column().empty() && right.column().empty());
    // No box means that the pool never had to make a fifth copy of a card.
    EXPECT_THAT(stage.recordedMessageBoxes(), IsEmpty());
}

TEST_F(Seats, ASeatCannotEatWhatItPassedOn) {
    deal({3, 4});
    own.doTraCuaToUser(pool, 3, right);
    pass(0.7);
    EXPECT_THAT(right.column().at(0)->position(), IsAt(466.01, -35));
    EXPECT_EQ(pool.getLastCardCuaTri()->getUID_Using(), "1");
    // The card came from this seat, so it may not be eaten here, although it now lies in the
    // neighbour's column. Passed the other way, as below, a card may be eaten.
    EXPECT_FALSE(own.checkAnBai(pool.getLastCardCuaTri()));

    right.doTraCuaToUser(pool, 5, own);
    EXPECT_THAT(indicesOf(own.column()), ElementsAre(5));
    EXPECT_TRUE(own.checkAnBai(pool.getLastCardCuaTri()));
}

TEST_F(Seats, ARequestThatCannotBeRightIsRefusedWithItsReason) {
    deal({3});
    right.doDANHBAI(pool, 9);
    // Nothing is selected yet, so this and the next request give the first kind of refusal. Once
    // the 3 is selected, it does not go with a 9, and no table card at all is refused in the same
    // way.
    EXPECT_FALSE(own.requestAnBai(pool.getLastCardCuaTri()));
    EXPECT_FALSE(own.requestDanhBai());
    own.handleTouchCards(own.getLastCardHand());
    EXPECT_FALSE(own.requestAnBai(pool.getLastCardCuaTri()));
    EXPECT_FALSE(own.requestAnBai(nullptr));
    EXPECT_TRUE(own.requestDanhBai());

    const auto toast = [](const char* key) { return "program toast " + text(key); };
    EXPECT_THAT(screen->calls, ElementsAre(toast("chan_anbai_err1"), toast("chan_danhbai_err1"),
                                           toast("chan_anbai_err2"), toast("chan_anbai_err2")));
}

TEST_F(Seats, ASeatIsRebuiltFromItsRecord) {
    GMUserDataChan& record = *right.getGMUserDataChan();
    record.columnCards = {3, 7, 7, 7, 12, 13, 14};
    // Each entry accounts for one copy in the column: two of the three 7s and the 14 stay bright,
    // and the third 7 turns grey with the rest.
    record.ownDiscards = {7, 7, 14};
    record.eatenCards = {0, 1, 9, 9, 9, 9};
    record.groupIndices = {0, 9};
    right.showAllCardsAsGuest(pool);

    std::vector<bool> grey;
    for (const auto& card : right.column()) {
        grey.push_back(card->isShadowed());
    }
    EXPECT_THAT(grey, ElementsAre(true, false, false, true, true, true, false));
    // Seven cards have six gaps, which already have to share the room of five steps.
    EXPECT_THAT(right.column().back()->position(), IsAt(466.01 - 42 * 5, -35));
    ASSERT_EQ(right.eatenGroups().size(), 2U);
    EXPECT_THAT(right.eatenGroups()[0][1]->position(), IsAt(605.98, 127.06));
    // This seat's groups run leftwards: 605.98 - 42 = 563.98.
    EXPECT_THAT(right.eatenGroups()[1][3]->position(), IsAt(563.98, 127.06));
}

TEST_F(Seats, ARecordKeepsLargeNumbersAndDropsWhatIsNoCard) {
    using Value = GMMsgPackValue;
    // Needs more than 32 bits, so a narrower field on the way would lose it.
    constexpr std::int64_t kLarge = std::int64_t{1} << 40;
    const GMValueMap assets{{"exp", Value(kLarge)}, {"winTime", Value(7)}, {"looseTime", Value(5)}};
    const GMValueVector hand{Value(-1), Value(24), Value(3)};
    const auto record =
        GMUserDataChan::createFromSnapshot(GMValueMap{{"As", Value(assets)}, {"cs", Value(hand)}});
    EXPECT_EQ(record->exp, kLarge);
    // Games won and lost are added: 7 + 5.
    EXPECT_EQ(record->playCount, 12);
    // The 24 lies just outside the range and is dropped, while -1 is a card and stays.
    EXPECT_THAT(record->handCards, ElementsAre(-1, 3));
}

TEST_F(Seats, MoneyGoesToTheBalanceOfTheTablesCurrency) {
    myData().isRealMoney = true;
    own.setMoneyUpdate(2000);
    own.setMoneyExchan(-500);
    // 2000 - 500 = 1500, shown with a dot between the thousands. With real money on, the sum goes
    // to gold and leaves chip at 0.
    EXPECT_EQ(own.shownMoney(), "1.500");
    EXPECT_EQ(own.getGMUserDataChan()->gold, 1500);
    EXPECT_EQ(own.getGMUserDataChan()->chip, 0);
}

TEST_F(Seats, TheRingRunsDownAndTimesOutUnlessTheTurnEnds) {
    int timeouts = 0;
    own.setCallbackTimeoutTurn([&] { ++timeouts; });
    // One second is left out of two, so the ring starts at half and runs out after one second.
    own.turnMe(1, 2);
    EXPECT_EQ(own.turnRing().percent(), 50);
    pass(1.05);
    EXPECT_EQ(timeouts, 1);

    // A total of 0 must show an empty ring instead of dividing by it. The turn is then ended
    // early, so no second timeout may come.
    own.turnMe(1, 0);
    EXPECT_EQ(own.turnRing().percent(), 0);
    own.nextTURN();
    pass(1.05);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Seats, TheStripsKeepTheirPlaceOnAWideScreenAndClearOfItsNotch) {
    // A 2:1 frame is 1.125 times as wide, for its height, as 16:9, so the horizontal places
    // stretch by that factor and the vertical ones stay.
    stage.setFrameSize({2000, 1000});
    EXPECT_THAT(SeatLayout::forScreen()[0].eaten.anchor, IsAt(-611 * 1.125, -226));

    // The shape is the same 2:1, but here the strips at the sides move in by 40 before the
    // stretch, 611 to 571 and 466.01 to 426.01. The own column, away from the edges, keeps its
    // 290.
    stage.setFrameSize({2436, 1218});
    const auto notched = SeatLayout::forScreen();
    EXPECT_THAT(notched[0].eaten.anchor, IsAt(-571 * 1.125, -226));
    EXPECT_THAT(notched[0].column.anchor, IsAt(290 * 1.125, -205));
    EXPECT_THAT(notched[1].column.anchor, IsAt(426.01 * 1.125, -35));
}

TEST_F(Seats, NobodyIsInvitedToATournamentTable) {
    // An empty seat answers a tap with an invitation, seen here as the spinner. In the tournament
    // zone the second tap must add no further call.
    right.reset();
    tap(right);
    EXPECT_THAT(screen->calls, ElementsAre("spinner"));
    myData().zoneGroup = kLobbyZoneGDau;
    tap(right);
    EXPECT_THAT(screen->calls, ElementsAre("spinner"));
}

TEST_F(Seats, AFadedSeatOpensNoProfile) {
    int opened = 0;
    right.setCallbackGetInfoUser([&](GMUserDataChan*) { ++opened; });
    tap(right);
    // An opacity of 199 is already too faint for a tap to count, so only the first one opens the
    // profile.
    right.setOpacity(199);
    tap(right);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vedo::test
