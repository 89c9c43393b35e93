/*
 * Plays whole hands of cards against computer players run by the scripted server and compares the
 * table on the screen with the server's state. Deals are rigged before the cards go out, and the
 * computers are held where the order of moves has to be fixed; letOthersStall() then moves them on
 * until the player is asked again or the hand is over. The parameterised suites vary the number of
 * seats, the frame size and the loss of the link, and the remaining cases each follow one rule or
 * ending.
 */
#include "TableJourney.h"
#include "chan/declaration/GMChanXuongCuoc.h"

namespace vedo::test {
namespace {

class TableOf : public TableJourney, public testing::WithParamInterface<int> {};

TEST_P(TableOf, HandsFollowOneAnotherOnTheSameHundredCards) {
    table.sitAtNewTable(GetParam());
    EXPECT_THAT(player.findAll<GMChanUser>(), SizeIs(GetParam()));
    // Kept from before the first hand: the list must come out equal after three hands. The cards
    // leave the scene when the table is cleared, but not this list.
    const CardList deck = table.scene().cards().allCards();

    table.playHand();
    EXPECT_THAT(player.requests("5016"), SizeIs(1));
    EXPECT_THAT(player.requests("5001"), SizeIs(1));
    table.playHand();
    table.playHand();
    waitForClearTable();
    EXPECT_THAT(player.findAll<GMCard>(), IsEmpty());

    table.getReady();
    EXPECT_THAT(deck, SizeIs(100));
    EXPECT_TRUE(table.scene().cards().allCards() == deck);
}

INSTANTIATE_TEST_SUITE_P(Seats, TableOf, testing::Values(2, 3, 4), testing::PrintToStringParamName());

// One run of EveryMove. The name becomes part of the test's name and of the screenshots' names, so
// two runs must not share one.
struct Conditions {
    const char* name;
    Size frameSize;
    bool losesLink;
};

class EveryMove : public TableJourney, public testing::WithParamInterface<Conditions> {
protected:
    EveryMove() : TableJourney(GetParam().frameSize) {}

    /// Here the link may be lost; the player must find the table as it was.
    void checkpoint(const std::string& moment, const std::vector<std::string>& buttons) {
        SCOPED_TRACE(moment);
        if (GetParam().losesLink) {
            loseLink();
        }
        player.advance(2.2);
        // An empty text means that the screen and the server's state agree. After a lost link this
        // proves that the table was rebuilt completely.
        EXPECT_EQ(table.differences(), "");
        EXPECT_EQ(table.buttons(), buttons);
        EXPECT_EQ(table.mySeat().getGMUserDataChan()->uid, myData().uid);
        player.screenshot(std::string("table-") + GetParam().name + "-" + moment);
    }
};

TEST_P(EveryMove, FromReadyToTheNextDeal) {
    player.server().holdComputers(true);
    // The hand and the stock are chosen so that the moves below come up in order. The three 0s
    // wait for the 0 in the stock, which allows the chiu, and the lone 16 waits for the 16 at the
    // end of the list, which wins. The picker has 20 cards, one more than the others, and
    // therefore discards first.
    player.server().rigDeal(
        {.hands = {{0, {0, 0, 0, 4, 7, 7, 13, 13, 22, 22, 9, 10, 12, 14, 19, 20, 16, -1, 18, 23}}},
         .stock = {2, 0, 5, 1, 2, 1, 6, 16},
         .pickerSeat = 0});
    table.sitAtNewTable();
    checkpoint("waiting", {});
    table.getReady();
    checkpoint("dealing", {});
    EXPECT_FALSE(player.sees(kKickButton));
    table.playUntil([this] { return table.state().phase == Phase::Playing; });

    checkpoint("first-discard", {"danh"});
    EXPECT_THAT(player.findAll<GMCard>(), SizeIs(20));
    // This is the stock: of 100 cards the four players took 20 + 3 * 19 = 77, which leaves 23.
    EXPECT_TRUE(player.sees("23"));
    EXPECT_TRUE(table.mySeat().turnRing().isShowing());
    table.play({Kind::Discard, -1});
    checkpoint("others-turn", {});
    EXPECT_FALSE(table.mySeat().turnRing().isShowing());
    EXPECT_TRUE(table.scene().allSeats()[1]->turnRing().isShowing());

    letOthersStall();
    checkpoint("chiu", {"bochiu", "chiu"});
    table.play({Kind::Chiu});
    checkpoint("tra-cua", {"tracua"});
    table.play({Kind::TraCua, 18});

    letOthersStall();
    checkpoint("eat-or-draw", {"an", "boc"});
    table.play({Kind::Eat, 4});
    checkpoint("discard", {"danh"});
    table.play({Kind::Discard, 23});

    letOthersStall();
    checkpoint("draw", {"boc"});
    table.play({Kind::Draw});
    letOthersStall();
    checkpoint("eat-or-pass", {"an", "duoi"});
    // Seven cards of the rigged stock have been turned up by now, so 23 - 7 = 16 are left and the
    // winning card comes next.
    EXPECT_TRUE(player.sees("16"));
    table.play({Kind::Pass});

    letOthersStall();
    checkpoint("win", {"bou", "u"});
    table.play({Kind::Win});
    EXPECT_TRUE(player.seesText("THẤT VĂN"));
    player.advance(1);
    checkpoint("declaration", {});
    // The first discard left 19 cards. The chiu and the eating each took in one and gave one back,
    // and the winning card makes it 20.
    EXPECT_THAT(table.scene().declarationPanel().shownCards(), SizeIs(20));

    const std::int64_t before = table.me().money;
    table.declare({kBachThu, kChiu});
    // Three opponents pay five points each. At a bet of 100 that is 500 from each and 1.500 in
    // all, as the result lines say.
    EXPECT_EQ(table.me().money, before + 3 * 5 * TablePlayer::kBet);
    EXPECT_THAT(resultLines(), ElementsAre(HasSubstr("5"), "Ba_Kien : +1.500 Quan", HasSubstr(": -500 Quan"),
                                           HasSubstr(": -500 Quan"), HasSubstr(": -500 Quan")));
    checkpoint("results", {});
    if (!GetParam().losesLink) {
        player.tap("res_xuong_xemnoc1.png");
        player.screenshot(std::string("table-") + GetParam().name + "-stock");
        player.waitFor(GMCommon::convertSmartMoney(1500));
        player.advance(0.5);
        player.screenshot(std::string("table-") + GetParam().name + "-money");
    }
    table.getReady();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryMove,
                         testing::Values(Conditions{"Plain", {1280, 720}, false},
                                         Conditions{"Wide", {1440, 720}, false},
                                         Conditions{"LosingTheLink", {1280, 720}, true}),
                         [](const auto& test) { return test.param.name; });

using Hands = TableJourney;

TEST_F(Hands, AHandThatNobodyWinsTurnsUpTheLastCardOfTheStock) {
    player.server().holdComputers(true);
    table.sitAtNewTable(3);
    table.playUntil([this] { return table.state().phase == Phase::Playing; });
    // Read before the play begins, because the stock shrinks as cards are drawn.
    const int lastCard = table.state().stock.back();
    for (letOthersStall(); table.me().suggestion; letOthersStall()) {
        table.play(stallingMove(table.me()));
    }

    player.waitForText(text("chan_tongket_hoa"));
    player.advance(0.5);
    player.screenshot("table-drawn");
    EXPECT_FALSE(table.scene().declarationPanel().isVisible());
    // The cast is unchecked, so the first child has to be a sprite. The reference is used again
    // after the table is cleared: the node has to live on and merely stop showing the face.
    const auto& stockCard = static_cast<engine::Sprite&>(*player.find("res_dia.png").children().front());
    EXPECT_TRUE(stockCard.frame() == GMCard::faceFrame(lastCard));

    waitForClearTable();
    EXPECT_FALSE(player.seesText(text("chan_tongket_hoa")));
    EXPECT_FALSE(stockCard.frame() == GMCard::faceFrame(lastCard));
    table.getReady();
}

TEST_F(Hands, AWrongDeclarationPaysTheTable) {
    rigQuickWin();
    table.sitAtNewTable();
    winQuickly();
    table.declare({kChi, kTamDo});
    player.advance(1);
    player.screenshot("table-wrong-declaration");

    // The order of the lines matters here: the reason, what was declared wrongly, what was left
    // out, then the payments. Three times 900 makes the 2.700 the player loses.
    EXPECT_THAT(resultLines(),
                ElementsAre("Ba_Kien : " + text("chan_xuongcuoc_xuongloi2") + text("play_error_code101") +
                                text("play_error_code_ext"),
                            text("chan_xuongcuoc_xuongsai") + "Tám đỏ",
                            testing::StartsWith(text("chan_xuongcuoc_xuongthieu")), HasSubstr("+900"),
                            HasSubstr("+900"), HasSubstr("+900"), "Ba_Kien : -2.700 Quan"));
    waitForClearTable();
    EXPECT_TRUE(player.sees(GMCommon::convertSmartMoney(-2700)));
}

TEST_F(Hands, InMode411AWinOfUnderFourPointsPays) {
    rigQuickWin(2);
    table.sitAtNewTable(2);
    changeSettings({0, 1});
    EXPECT_TRUE(player.sees(text("table_type_4_11") + ", 10s"));
    EXPECT_TRUE(player.seesText(text("chan_setting_time2")));

    winQuickly();
    table.declare({kXuong});
    EXPECT_THAT(resultLines(), Contains(HasSubstr(text("play_error_code103"))));
    // Eleven times the bet of 100, paid to the single opponent.
    EXPECT_THAT(resultLines(), Contains("Ba_Kien : -1.100 Quan"));
}

TEST_F(Hands, EatingWithAPairedCardBarsThePlayerForTheHand) {
    // The player holds a pair of 7s, and the dealer in seat 1 has a 6 to discard first. Eating
    // that 6 with one of the 7s breaks up the pair, which is the offence this case needs. Without
    // the 6 on the table nothing below could happen, hence the ASSERT on that move.
    player.server().rigDeal({.hands = {{0, {7, 7}}, {1, {6, 7, 7}}}, .dealerSeat = 1});
    player.server().holdComputers(true);
    table.sitAtNewTable(2);
    table.playUntil([this] { return table.state().phase == Phase::Playing; });
    player.advance(2);
    ASSERT_TRUE(player.server().playFor(table.state().roomId, 1, {Kind::Discard, 6}));
    player.server().holdComputers(false);

    player.tap("res_btn_an1.png");
    EXPECT_TRUE(player.seesText(text("chan_anbai_err1")));
    table.play({Kind::Eat, 7});
    EXPECT_TRUE(player.seesText(text("play_error_root_me") + text("play_error_code2")));
    player.advance(0.5);
    player.screenshot("table-bao");

    loseLink();
    // The expectations run at each poll, so the player has to stay barred and without buttons
    // until the results. HasFailure() ends the wait at the first broken one instead of repeating
    // it until the hand is over.
    table.waitUntil([this] {
        EXPECT_TRUE(table.mySeat().getIsBatBao());
        EXPECT_THAT(table.buttons(), IsEmpty());
        return HasFailure() || table.state().phase == Phase::Results;
    });
    waitForClearTable();
    EXPECT_FALSE(table.mySeat().getIsBatBao());
}

TEST_F(Hands, APlayerWhoDoesNothingIsPlayedForAndThenSentAway) {
    table.sitAtNewTable(2);
    table.getReady();
    table.waitUntil([this] { return !table.buttons().empty(); });
    // Nothing is pressed between the two waits, so the buttons have to come and then go by
    // themselves.
    table.waitUntil([this] { return table.buttons().empty(); });
    EXPECT_TRUE(table.me().suggestion) << "the buttons go with the ring, before the server's time-out";
    table.waitFor(Phase::Results);

    waitForLobby();
    EXPECT_TRUE(player.seesText(text("chan_exit_not_ready")));
}

TEST_F(Hands, DecliningUAndThenChiuGivesTheTurnBack) {
    player.server().holdComputers(true);
    // With three 1s in hand, the 1 on top of the stock offers both a win and a chiu. Each has to
    // be declined separately before the ordinary choice to eat or pass returns.
    player.server().rigDeal(
        {.hands = {{0, {1, 1, 1, 3, 3, 7, 7, 9, 10, 12, 13, 13, 14, 16, 16, 19, 20, 22, 22}}},
         .stock = {1},
         .dealerSeat = 1});
    table.sitAtNewTable(2);
    table.playUntil([this] { return table.state().phase == Phase::Playing; });
    letOthersStall();
    table.play({Kind::Draw});
    table.play({Kind::DeclineWin});
    EXPECT_TRUE(player.canTap("res_vip3.png")) << "the avatar takes touches again";
    table.play({Kind::DeclineChiu});
    EXPECT_THAT(table.buttons(), ElementsAre("an", "duoi"));
}

TEST_F(Hands, TheChickenPotGrowsWithTheDealAndGoesToAWinWithGa) {
    rigQuickWin();
    table.sitAtNewTable();
    player.tap("res_ga_off.png");
    EXPECT_TRUE(player.seesText(text("chan_setting_chicky_on1")));

    table.getReady();
    EXPECT_TRUE(player.seesText(text("chan_user_gopga_chiabai")));
    EXPECT_THAT(player.findAll("-100"), SizeIs(4));
    player.advance(1.2);
    player.screenshot("table-pot");
    // The reference is read again after the win, so the pot's node has to stay the same through
    // the hand while its text goes from 400, 100 from each of four seats, to 0.
    const engine::Node& pot = player.find("res_ga_on.png");
    EXPECT_THAT(player.textsOf(pot), ElementsAre("400"));
    // While a hand is running the pot can no longer be switched, and a tap gets an error text.
    player.tap(pot);
    EXPECT_TRUE(player.seesText(text("chan_setting_chicky_error")));

    winQuickly();
    table.declare({kChi, kDiaU, kBachThu, kTom});
    player.advance(1.2);
    player.screenshot("table-pot-won");
    // The pot is paid apart from the points: 3.600 is 1.200 from each of three opponents, and the
    // 400 has its own line.
    EXPECT_THAT(resultLines(), Contains("Ba_Kien : +3.600 Quan"));
    EXPECT_THAT(resultLines(), Contains(text("chan_xuongcuoc_anganuoi") + "+400 Quan"));
    EXPECT_THAT(table.scene().declarationPanel().declaredText(), HasSubstr(fillMark(text("chan_u_ga"), "1")));
    EXPECT_THAT(player.textsOf(pot), ElementsAre("0"));
    EXPECT_EQ(table.differences(), "");
}

TEST_F(Hands, AJackpotHitShowsItsBannerAndReachesTheSeat) {
    rigQuickWin();
    player.server().forceJackpot();
    table.sitAtNewTable();
    winQuickly();
    table.declare({kChi, kBachThu});
    player.advance(1);
    player.screenshot("table-jackpot");

    EXPECT_TRUE(player.sees("1.688.000"));
    // The marks are filled in order with the winner, the declaration, its points and the amount
    // won.
    EXPECT_TRUE(
        player.seesText(fillMarks(packText("movepot_fire"), {"Ba_Kien", "Chì, Bạch thủ", "5", "1.688.000"})));
    // The prize has to reach both the account and the seat, so the two amounts must agree.
    EXPECT_EQ(myData().gold, table.me().money);
    player.advance(3.5);
    EXPECT_FALSE(player.sees("data_hu.png"));
    EXPECT_EQ(table.differences(), "");
}

}  // namespace
}  // namespace vedo::test
