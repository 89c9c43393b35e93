#include "TableJourney.h"
#include "chan/declaration/GMChanXuongCuoc.h"

namespace vedo::test {
namespace {

class TableOf : public TableJourney, public testing::WithParamInterface<int> {};

TEST_P(TableOf, HandsFollowOneAnotherOnTheSameHundredCards) {
    table.sitAtNewTable(GetParam());
    EXPECT_THAT(player.findAll<GMChanUser>(), SizeIs(GetParam()));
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
        EXPECT_EQ(table.differences(), "");
        EXPECT_EQ(table.buttons(), buttons);
        EXPECT_EQ(table.mySeat().getGMUserDataChan()->uid, myData().uid);
        player.screenshot(std::string("table-") + GetParam().name + "-" + moment);
    }
};

TEST_P(EveryMove, FromReadyToTheNextDeal) {
    player.server().holdComputers(true);
    player.server().rigDeal(
        {.hands = {{0, {0, 0, 0, 4, 7, 7, 13, 13, 22, 22, 9, 10, 12, 14, 19, 20, 16, -1, 18, 23}}},
         .stock = {2, 0, 5, 1, 2, 1, 6, 16},
         .pickerSeat = 0});
    table.sitAtNewTable();
    checkpoint("waiting", {});
    table.getReady();
    checkpoint("dealing", {});
    table.playUntil([this] { return table.state().phase == Phase::Playing; });

    checkpoint("first-discard", {"danh"});
    EXPECT_THAT(player.findAll<GMCard>(), SizeIs(20));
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
    EXPECT_TRUE(player.sees("16"));
    table.play({Kind::Pass});

    letOthersStall();
    checkpoint("win", {"bou", "u"});
    table.play({Kind::Win});
    EXPECT_TRUE(player.seesText("THẤT VĂN"));
    player.advance(1);
    checkpoint("declaration", {});
    EXPECT_THAT(table.scene().declarationPanel().shownCards(), SizeIs(20));

    const std::int64_t before = table.me().money;
    table.declare({kBachThu, kChiu});
    EXPECT_EQ(table.me().money, before + 3 * 5 * TablePlayer::kBet);
    EXPECT_THAT(resultLines(), ElementsAre(HasSubstr("5"), "Ba_Kien : +1.500 Quan", HasSubstr(": -500 Quan"),
                                           HasSubstr(": -500 Quan"), HasSubstr(": -500 Quan")));
    checkpoint("results", {});
    if (!GetParam().losesLink) {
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

}  // namespace
}  // namespace vedo::test
