/*
 * Takes a player through the shop where gold is changed for rewards: activating a phone, asking
 * for a reward, reading the history and taking a request back. The fixture opens the shop as a
 * chosen account and finds tiles and rows by their place on the screen. Many tests hold, fail or
 * replace a server answer first and then press the button that asks for it. They check that a
 * failure changes nothing, and that a late answer counts for the account that asked without
 * touching a scene that has gone.
 */
#include "WalletJourney.h"
#include "engine/io/Files.h"
#include "wallet/cashout/DestroyInboxItem.h"
#include "wallet/cashout/DestroyItems.h"
#include "wallet/cashout/GMActiveUISKS.h"

namespace vedo::test {
namespace {

using Tile = DebugDorovuUI::DestroyItemsRoot;
using Row = DebugDorovuUI::DestroyInboxItem;
using testing::_;

constexpr auto kShop = "data_taphoa1.png";
constexpr auto kHistoryTab = "data_lsd1.png";
constexpr auto kGetCode = "res_btntab1.png";
constexpr auto kActivate = "data_kh_1.png";
constexpr auto kRewardList = "fetchAllCashoutItems";

// The items go in as they are, so a test can put broken entries into an answer that is otherwise
// whole.
std::string listOf(const std::string& items) {
    return R"({"status":0,"data":{"items":[)" + items + "]}}";
}

bool hasPicture(const Tile* tile) {
    // The picture is the tile's first child. The cast to a reference throws if that is no sprite,
    // so a changed layout does not pass for a missing picture.
    return dynamic_cast<engine::Sprite&>(*tile->children().front()).frame() != nullptr;
}

class CashOut : public WalletJourney {
protected:
    void openShop(const std::string& userName = "demo01") {
        arrive(userName);
        press(kShop);
    }

    Tile& tile(std::size_t n) { return *player.findAll<Tile>().at(n); }
    /// The heading comes after the last request.
    Row& row(std::size_t n) { return *player.findAll<Row>().at(n); }
    bool isSpinning() const { return !player.findAll<GMWaitNode>().empty(); }

    // For a node whose tap opens a question; the OK sends the request.
    void confirm(const engine::Node& node) {
        player.tap(node);
        press(kOk);
    }

    // The account has no phone yet, so confirming a reward leads to the activation and not to a
    // purchase.
    void startActivation() {
        openShop("nophone");
        confirm(tile(0));
        player.type("phone", "0912345678");
    }

    void activate(const std::string& code) {
        player.type("oneTimeCode", code);
        press(kActivate);
    }
};

TEST_F(CashOut, APlayerWithoutAPhoneActivatesOneFirst) {
    openShop("nophone");
    player.tap(tile(0));
    acknowledge(player, myData().activationMessage);
    player.screenshot("wallet-activation-empty");
    press(kGetCode);
    EXPECT_TRUE(player.sees(packText("bs_err_khoat1")));
    player.type("phone", "0912345678");
    press(kActivate);
    EXPECT_TRUE(player.sees(packText("bs_err_khoat2")));
    // Both mistakes were caught before anything was sent.
    EXPECT_THAT(player.requests("getOTPByPhone"), IsEmpty());

    player.tap(kGetCode);
    EXPECT_TRUE(player.sees("Lấy mã\n(59)"));
    player.advance(58.5);
    player.screenshot("wallet-activation");
    // The count starts at 59, and 58 full seconds later 1 is left. Until it has run out, neither
    // the button nor the number can be used, so the number stays the one the code was sent to.
    EXPECT_TRUE(player.sees("Lấy mã\n(01)"));
    EXPECT_FALSE(player.canTap(kGetCode) || player.canTap("phone"));
    player.advance(1);
    EXPECT_TRUE(player.sees("Lấy mã") && player.canTap(kGetCode) && player.canTap("phone"));

    activate("1");
    EXPECT_FALSE(myData().phoneVerified);
    activate(player.server().lastOneTimeCode());
    acknowledge(player, "Kích hoạt số điện thoại thành công!");
    EXPECT_EQ(myData().phone, "0912345678");
    EXPECT_THAT(player.findAll<GMActiveUISKS>(), IsEmpty());
    // The activation does not go on with the reward tapped before it; the player has to choose
    // again. That purchase costs 24.000 and leaves 176.000.
    EXPECT_THAT(player.requests("cashout"), IsEmpty());

    confirm(tile(0));
    expectGold(176'000);
}

TEST_F(CashOut, AFailedActivationVerifiesNothingAndALateOneOnlyItsOwnAccount) {
    startActivation();
    // The last argument is the sign of success that must not appear: here the running countdown,
    // below the words of a completed activation.
    expectFailuresChangeNothing(
        "getOTPByPhone", [this] { press(kGetCode); }, "(59)");
    expectFailuresChangeNothing(
        "activePhoneByOTP", [this] { activate("123"); }, "kích hoạt số");
    EXPECT_FALSE(myData().phoneVerified);

    press(kGetCode);
    // The answer is kept back until another account has logged in. The server must credit the
    // number to "nophone", while the data of "newbie" stays unverified.
    player.server().holdNext("activePhoneByOTP");
    activate(player.server().lastOneTimeCode());
    arrive("newbie");
    player.server().releaseHeld();
    player.advance(0.5);
    EXPECT_EQ(player.server().account("nophone").phone, "0912345678");
    EXPECT_FALSE(myData().phoneVerified);
}

TEST_F(CashOut, LateListsAndCodesNeitherReachNorKeepASceneThatHasGone) {
    player.server().holdNext("/pictures/reward_1.png");
    arrive("nophone");
    answerAfterTheSceneHasGone("fetchCashoutHistory", [this] { press(kShop); });

    press(kShop);
    // The picture held back during the first visit must still be there for the second.
    EXPECT_TRUE(hasPicture(&tile(0)));
    confirm(tile(0));
    player.type("phone", "0912345678");
    answerAfterTheSceneHasGone("getOTPByPhone", [this] { press(kGetCode); });
    // Gives a countdown that had outlived its scene time to tick and do damage.
    player.advance(2);
    EXPECT_TRUE(player.canTap(kShop));
}

TEST_F(CashOut, ARewardIsRequestedListedAndRefunded) {
    openShop();
    player.screenshot("wallet-rewards");
    // Three rewards leave the fourth place to a filler, which must not open a question.
    player.tap(tile(3));
    player.advance(0.5);
    EXPECT_FALSE(player.sees(kOk)) << "a filler offers nothing";

    player.tap(tile(1));
    player.advance(0.5);
    player.screenshot("wallet-reward-confirm");
    acknowledge(player, "Bạn muốn đổi Thẻ Cò Trắng 50K với giá 60.000 Quan?");
    EXPECT_TRUE(player.sees(packText("chan_destroy_items_success")));
    // 500.000 less the price of 60.000.
    expectGold(440'000);
    waitOutToast();

    press("data_vp1.png");
    player.screenshot("wallet-goods");
    confirm(tile(1));
    EXPECT_TRUE(player.seesText("không đủ Quan"));
    expectGold(440'000);
    waitOutToast();

    press(kHistoryTab);
    player.screenshot("wallet-history");
    // The newest request comes first. Its time varies and is matched by anything; the dashes stand
    // where no date is known yet.
    EXPECT_THAT(player.textsOf(row(0)),
                ElementsAre("Thẻ Cò Trắng 50K", _, "--/--/--", "Hệ thống đang xử lý", "Chờ duyệt"));
    confirm(row(0));
    EXPECT_TRUE(player.seesText("60.000 Quan!"));
    EXPECT_THAT(player.textsOf(row(0)), Contains("Đã hoàn trả"));
    // A refunded row takes no more taps, so the 60.000 cannot be given back twice.
    EXPECT_FALSE(row(0).isTouchable());
    expectGold(500'000);

    // Copied before the tap, so that the expected message does not depend on the row staying
    // alive.
    const auto paid = row(1).getDestroyInboxValue();
    player.keepSecret(paid.resultCode);
    player.keepSecret(paid.resultSerial);
    player.tap(row(1));
    EXPECT_THAT(
        desktop::standInScript().sentSms,
        ElementsAre(desktop::Sms{"00", "Code : " + paid.resultCode + "\nSerial : " + paid.resultSerial}));
}

TEST_F(CashOut, AFailedRequestOrRefundIsNoSuccessAndALateOneStillCounts) {
    openShop();
    expectFailuresChangeNothing(
        "cashout", [this] { confirm(tile(0)); }, packText("chan_destroy_items_success"));
    answerAfterTheSceneHasGone("cashout", [this] { confirm(tile(0)); });
    // The scene had gone when the answer came, yet the 24.000 are taken: 500.000 becomes 476.000.
    // The late refund below restores it.
    expectGold(476'000);

    press(kShop);
    press(kHistoryTab);
    expectFailuresChangeNothing(
        "refundCashout", [this] { confirm(row(0)); }, "Đã hủy yêu cầu");
    answerAfterTheSceneHasGone("refundCashout", [this] { confirm(row(0)); });
    expectGold(500'000);

    press(kShop);
    player.server().holdNext("cashout");
    confirm(tile(2));
    // Only the shop is closed this time, before the answer is released. The reward must still be
    // paid for, 120.000 out of 500.000, and head the history.
    press(kClose);
    player.server().releaseHeld();
    player.advance(0.5);
    expectGold(380'000);
    press(kShop);
    press(kHistoryTab);
    EXPECT_THAT(player.textsOf(row(0)), Contains("Thẻ Tre Xanh 100K"));
}

TEST_F(CashOut, TheListAndItsPicturesAreFetchedOnce) {
    openShop();
    EXPECT_TRUE(hasPicture(&tile(0)) && hasPicture(&tile(1)));

    // Spoils the stored copy of the second picture. The first tile can then show its picture from
    // the file without a new request, while the second one has to stay without.
    engine::files::write(engine::files::writableFolder() + "reward_2.png", "no picture");
    // The textures of a scene are dropped only once it has gone.
    player.open<GMBaseScene>();
    player.advance(0.5);
    player.open<GMSelectGame>();
    press(kShop);
    EXPECT_TRUE(hasPicture(&tile(0)));
    EXPECT_FALSE(hasPicture(&tile(1)));
    EXPECT_THAT(player.requests(kRewardList), SizeIs(1));
    EXPECT_THAT(player.requests("/pictures/reward_1.png"), SizeIs(1));
}

TEST_F(CashOut, EveryAnswerStopsTheSpinnersAndAChangedListReplacesTheRows) {
    // The failures are lined up before the shop opens, since they apply to the requests that come
    // next.
    player.server().failNext(kRewardList);
    player.server().failNext(kRewardList);
    player.server().failNext("fetchCashoutHistory");
    openShop();
    EXPECT_FALSE(isSpinning());
    press(kHistoryTab);
    EXPECT_FALSE(isSpinning());

    const auto reopenWith = [this](const std::string& items) {
        press(kClose);
        // The answer has to be set between closing and opening, because opening the shop is what
        // asks for the list.
        player.server().answerNext(kRewardList, listOf(items));
        press(kShop);
    };
    press("data_vp1.png");
    // std::size counts the closing zero, so 8 - 1 = 7 characters are cut off the front. The "http"
    // at the end would deceive a check that looks for it anywhere in the address; no picture may
    // be asked for.
    const std::string noScheme =
        player.sandbox().webHost().substr(std::size("http://") - 1) + "/pictures/reward_4.png?http";
    reopenWith(R"({"id":"old","displayName":"Old","image":")" + noScheme + R"("})");
    EXPECT_THAT(player.requests("/pictures/reward_4.png"), IsEmpty());
    reopenWith(R"(7, {"id":"a&b#c","displayName":"Bộ ấm chén gốm men lam vẽ tay","price":1234567890})");
    player.screenshot("wallet-goods-long");
    // The 7 is no object and is dropped; the one reward left is filled up to four tiles.
    EXPECT_THAT(player.findAll<Tile>(), SizeIs(4));
    EXPECT_FALSE(player.sees("Old"));
    confirm(tile(0));
    // The id holds characters with a meaning in web addresses and must reach the server unchanged.
    EXPECT_THAT(player.requests("cashout"), ElementsAre(HasSubstr(R"("a&b#c")")));
    press("data_tc1.png");
    EXPECT_FALSE(isSpinning());
}

TEST_F(CashOut, TheHistoryShowsEveryStatusAndOnlyAWaitingRequestIsRefunded) {
    // "junk" gets no row, so the five entries make four. The others test a negative time, a status
    // without an item, an item of the wrong type and the largest 32-bit number as a status.
    player.server().answerNext("fetchCashoutHistory", listOf(R"(
        {"id":"x&y","status":-1,"requestTime":-5,"item":{"displayName":"Bộ ấm chén gốm men lam vẽ tay kèm khay gỗ chạm hoa sen"}},
        {"status":2,"result":{"code":"1"}}, "junk", {"status":3,"item":4}, {"status":2147483647})"));
    openShop();
    press(kHistoryTab);
    player.screenshot("wallet-history-odd");
    EXPECT_THAT(player.textsOf(row(0)), Contains("Invalid Date."));
    // The long name needs more lines, and the row has to grow with it.
    EXPECT_GT(row(0).size().height, row(1).size().height);
    EXPECT_THAT(player.textsOf(row(1)), Contains("Hoàn tất!"));
    EXPECT_THAT(player.textsOf(row(2)), Contains("GD vi phạm"));
    EXPECT_FALSE(row(2).isTouchable() || row(3).isTouchable());
    // The status -1 is the one that still waits, so only this row offers the refund.
    confirm(row(0));
    EXPECT_THAT(player.requests("refundCashout"), ElementsAre(HasSubstr(R"("x&y")")));
}

}  // namespace
}  // namespace vedo::test
