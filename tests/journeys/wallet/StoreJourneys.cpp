/*
 * Buys packs in the wallet's store and redeems gift codes against the test server, then compares
 * the balance on both sides. A purchase shows up as an "iap" request and a code as "sdmqt", so the
 * tests count those to tell what was sent from what was only tapped. WalletJourney supplies the
 * login, the run of bad answers and the answer that outlives its scene.
 */
#include "WalletJourney.h"
#include "common/sdk/GMSDKInapp.h"
#include "wallet/GMGameCodeUI.h"
#include "wallet/store/GMItemIAP.h"

namespace vedo::test {
namespace {

class Store : public WalletJourney {
protected:
    using WalletJourney::WalletJourney;

    // A store that is the only way to pay opens without tabs, so its tab is pressed only when it
    // shows.
    void openStore() {
        arrive();
        press(kTopUpButton);
        if (player.sees("data_iap1.png")) {
            press("data_iap1.png");
        }
    }

    // Tiers count from 1, so tier 5 is element 4. A tier out of range, 0 included, throws in at().
    GMItemIAP& pack(std::size_t tier) { return *player.findAll<GMItemIAP>().at(tier - 1); }

    void buy(std::size_t tier) {
        player.tap(*pack(tier).childNamed("pop_kap1.png"));
        player.advance(0.5);
    }
};

class BasicStore : public Store {
protected:
    BasicStore() : Store({.basicMode = true}) {}
};

TEST_F(Store, APackIsBoughtVerifiedAndCreditedInGold) {
    openStore();
    player.screenshot("wallet-store");
    EXPECT_THAT(player.textsOf(pack(1)), ElementsAre("$0.99", "1 Quan"));
    // The cancellation holds for one purchase: buy(5) goes through with no reset in between.
    desktop::standInScript().nextPurchase = desktop::Outcome::Cancelled;
    buy(1);
    EXPECT_THAT(player.requests("iap"), IsEmpty());

    buy(5);
    EXPECT_TRUE(player.sees(fillMark(packText("iap_buy_success"), "100")));
    EXPECT_THAT(player.requests("iap"), ElementsAre(HasSubstr("tier_5")));
    EXPECT_THAT(player.log(), Not(HasSubstr("orderId")));
    expectGold(500'100);
}

TEST_F(BasicStore, APackIsBoughtVerifiedAndCreditedInChips) {
    openStore();
    player.screenshot("wallet-store-basic");
    EXPECT_THAT(player.textsOf(pack(5)), ElementsAre("$99.99", "330.000 Xu"));
    buy(2);
    EXPECT_TRUE(player.sees(text("iap_get_success2")));
    EXPECT_EQ(myData().chip, 5'016'500);
    EXPECT_THAT(player.requests("fetchConfig"), IsEmpty());
}

TEST_F(Store, AFailedVerificationIsNoSuccessAndALateOneStillCredits) {
    openStore();
    expectFailuresChangeNothing(
        "iap", [this] { buy(1); }, "Mua thành công");
    answerAfterTheSceneHasGone("iap", [this] { buy(2); });
    // The 5 come from the held answer alone, as the five failed tries of buy(1) must add nothing.
    expectGold(500'005);
    // The old store has died since, and must not have taken the new one's callback with it.
    EXPECT_TRUE(GMSDKInapp::getInstance().getCallBackSuccess());
}

TEST_F(Store, APurchaseConfirmedWithoutAStoreWaitsForTheNextOne) {
    arrive();
    player.open<GMBaseScene>();
    // With a bare GMBaseScene up, the confirmed purchase stays pending and sends nothing. Opening
    // the lobby is what gets it credited, here with 10.
    GMSDKInapp::getInstance().doProcessIAP("tier_3");
    player.advance(1);
    EXPECT_THAT(player.requests("iap"), IsEmpty());
    player.open<GMSelectGame>();
    player.advance(0.5);
    expectGold(500'010);
}

class GiftCode : public WalletJourney {
protected:
    GiftCode() { arrive(); }

    void redeem(const std::string& code) {
        // A success closes the popup and a refusal leaves it open, so it is opened only when
        // absent.
        if (player.findAll<GMGameCodeUI>().empty()) {
            press("data_gc2.png");
        }
        player.type("giftCode", code);
        press("res_ok1.png");
    }
};

TEST_F(GiftCode, IsCreditedOnceAndReachesTheServiceWhole) {
    press("data_gc2.png");
    player.screenshot("wallet-gift-code");
    // An empty code must not reach the server: the list of requests checked below holds the next
    // code's request and no other.
    press("res_ok1.png");
    EXPECT_TRUE(player.sees(packText("morecode_null")));
    redeem("a&b=c #d");
    EXPECT_THAT(player.requests("sdmqt"), ElementsAre(HasSubstr(R"("a&b=c #d")")));
    EXPECT_EQ(fieldText(player, "giftCode"), "");

    player.keepSecret("TETVUIVE");
    redeem("TETVUIVE");
    EXPECT_TRUE(player.seesText("20.000 Quan"));
    EXPECT_THAT(player.findAll<GMGameCodeUI>(), IsEmpty());
    expectGold(520'000);

    redeem("TETVUIVE");
    EXPECT_TRUE(player.seesText("đã dùng"));
    expectGold(520'000);
}

TEST_F(GiftCode, AFailureLeavesThePopupOpenAndALateAnswerStillCredits) {
    expectFailuresChangeNothing(
        "sdmqt", [this] { redeem("LANGCHAN"); }, "Chúc mừng");
    answerAfterTheSceneHasGone("sdmqt", [this] { redeem("LANGCHAN"); });
    expectGold(505'000);
}

}  // namespace
}  // namespace vedo::test
