/*
 * Drives the top-up window by card and by SMS, from the choice of a provider to the credited
 * balance. The offers come from "fetchConfig", which the lobby asks for, so a test that wants
 * other offers, a failure or a delay has to arrange it before the lobby opens. A card goes through
 * a confirmation box to "chargeCard", while an SMS offer is handed to the phone with the account's
 * id in its text. The last test changes the server's setting and counts the tabs that result.
 */
#include <fmt/format.h>

#include "WalletJourney.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::test {
namespace {

// The card form and the SMS offers both use this name for their button, so a press finds whichever
// is showing.
constexpr auto kCharge = "data_kapz1.png";

class TopUp : public WalletJourney {
protected:
    void openWindow(const std::string& userName = "demo01") {
        arrive(userName);
        press(kTopUpButton);
    }

    // The first tap opens the field's list and the second picks a row by its text, so the row must
    // be among those offered at that moment.
    void choose(const std::string& field, const std::string& row) {
        player.tap(field);
        player.tap(row);
    }

    void fillCard(const std::string& serial, const std::string& code) {
        player.keepSecret(serial);
        player.keepSecret(code);
        player.type("cardSerial", serial);
        player.type("cardCode", code);
    }

    /// A card of 500.000 from Sen Việt.
    void chargeCard(const std::string& code = "222222222222") {
        choose("provider", "Sen Việt");
        choose("faceValue", "500.000");
        fillCard("10000002", code);
        press(kCharge);
        // Pressing the charge button only brings up the confirmation; the request goes out on OK.
        press(kOk);
    }

    // Needs the top-up window open with its tabs showing. Returns the text each offer of the
    // carrier would send, in the order the offers are found.
    std::vector<std::string> smsTexts(int carrier) {
        press("data_s1.png");
        press(fmt::format("data_zudeviz{}b.png", carrier));
        std::vector<std::string> bodies;
        for (const auto* offer : player.findAll<GMZudevizItemSKS>()) {
            bodies.push_back(offer->getSKS_DATA().body);
        }
        return bodies;
    }
};

TEST_F(TopUp, ACardIsCheckedConfirmedAndCreditedOnce) {
    openWindow();
    choose("provider", "Sen Việt");
    fillCard("10000002", "2222-2222");
    // Two things are wrong here, the missing face value and the hyphen in the code. The missing
    // value is reported first, and the hyphen only once a value is chosen.
    press(kCharge);
    EXPECT_TRUE(player.sees(text("register_fail_null")));
    choose("faceValue", "500.000");
    press(kCharge);
    EXPECT_TRUE(player.sees(packText("get_card_SpecialChar")));
    waitOutToast();
    player.screenshot("wallet-card");

    fillCard("10000002", "222222222222");
    press(kCharge);
    EXPECT_TRUE(player.seesText("Sen Việt 500K"));
    player.screenshot("wallet-card-confirm");
    press(kCancel);
    EXPECT_THAT(player.requests("chargeCard"), IsEmpty());

    // Cancelling keeps the form as it was, so the charge can be pressed again without filling it
    // in.
    press(kCharge);
    // The spot is worked out before the first tap, because the button may be gone by the second.
    // Both taps together may send one request.
    const Vec2 ok = player.find(kOk).worldBounds().centre();
    player.tapAt(ok);
    player.tapAt(ok);
    player.advance(0.5);
    EXPECT_THAT(player.requests("chargeCard"), SizeIs(1));
    // The card of 500.000 is worth 550.000, which on top of 500.000 makes 1.050.000.
    EXPECT_TRUE(player.sees(fillMark(packText("get_card_success"), "550.000")));
    EXPECT_EQ(fieldText(player, "cardSerial") + fieldText(player, "cardCode"), "");
    expectGold(1'050'000);

    chargeCard();
    EXPECT_TRUE(player.seesText("đã được sử dụng"));
    expectGold(1'050'000);
}

TEST_F(TopUp, AFailedChargeIsNoSuccessAndALateOneStillCredits) {
    openWindow();
    expectFailuresChangeNothing(
        "chargeCard", [this] { chargeCard(); }, "Nạp thành công");
    answerAfterTheSceneHasGone("chargeCard", [this] { chargeCard(); });
    EXPECT_TRUE(player.seesText("Nạp thành công"));
    expectGold(1'050'000);
}

TEST_F(TopUp, AnotherProviderClearsTheValueAndBringsItsOwn) {
    // The second entry with id 1 and the bare 5 have to be skipped, while "Bare", which lists no
    // values, still counts as a provider. That leaves A, Bare and C.
    player.server().answerNext("fetchConfig", R"({"status":0,"data":{"providers":[
        {"id":1,"name":"A","account":[1000]}, {"id":1,"name":"Again"}, 5, {"id":2,"name":"Bare"},
        {"id":3,"name":"C","account":[2000,3000,4000,5000]}]}})");
    openWindow();
    // The rows are read while the list is up. The tap that follows puts it away, so that the next
    // tap reaches the form.
    const auto rowsOf = [this](const std::string& field) {
        player.tap(field);
        auto rows = player.textsOf(player.find<GMMenuSelect>());
        player.tapAt({1000, 300});
        return rows;
    };
    EXPECT_THAT(rowsOf("provider"), ElementsAre("A", "Bare", "C"));
    choose("provider", "A");
    choose("faceValue", "1.000");
    // Picking the same provider again keeps the chosen value; only a different one clears it.
    choose("provider", "A");
    EXPECT_TRUE(player.sees("1.000"));

    choose("provider", "Bare");
    EXPECT_FALSE(player.sees("1.000"));
    EXPECT_THAT(rowsOf("faceValue"), IsEmpty());

    choose("provider", "C");
    player.tap("faceValue");
    player.screenshot("wallet-card-values");
    // The last of the four rows must take a tap, not merely be drawn.
    EXPECT_TRUE(player.canTap("5.000"));
}

TEST_F(TopUp, AnSmsOfferGoesToThePhoneWithTheAccountsId) {
    openWindow();
    press("data_s1.png");
    EXPECT_TRUE(player.sees(packText("sks_select")));
    EXPECT_THAT(player.findAll<GMZudevizItemSKS>(), IsEmpty());
    player.screenshot("wallet-sms-prompt");

    press("data_zudeviz2b.png");
    player.screenshot("wallet-sms");
    const auto offers = player.findAll<GMZudevizItemSKS>();
    // Stops the test here if the count is off, since offers[1] is read next.
    ASSERT_THAT(offers, SizeIs(3));
    const std::string body = fmt::format("VEDO NAP20 {}", player.server().account("demo01").id);
    EXPECT_THAT(player.textsOf(*offers[1]), ElementsAre("SMS 20K =", "12K Quan", body, "9000"));
    player.tap(*offers[1]->childNamed(kCharge));
    EXPECT_THAT(desktop::standInScript().sentSms, ElementsAre(desktop::Sms{"9000", body}));
}

TEST_F(TopUp, TheOffersAreFetchedUntilTheyComeAndNeverDoubled) {
    player.server().failNext("fetchConfig");
    arrive();
    answerAfterTheSceneHasGone("fetchConfig", [this] { player.open<GMSelectGame>(); });
    player.open<GMSelectGame>();
    // Four lobbies have opened by now: one in arrive, one as the held request, one inside the
    // helper and one just above. Only three may have asked, because offers that have come are not
    // fetched again.
    EXPECT_THAT(player.requests("fetchConfig"), SizeIs(3));
    press(kTopUpButton);
    EXPECT_THAT(player.findAll("550.000 Quan"), SizeIs(1));
    EXPECT_THAT(smsTexts(1), SizeIs(3));
}

TEST_F(TopUp, NoSmsCreditsTheAccountThatWasLoggedInBefore) {
    arrive("nogold");
    logOut(player);
    player.server().holdNext("fetchConfig");
    arrive("demo01");
    logOut(player);
    // The answer meant for demo01 arrives when nobody is logged in, and must not leave that
    // account's id in the texts demo02 gets.
    player.server().releaseHeld();
    player.settle();

    openWindow("demo02");
    // The space in front makes the whole id match: without it, an id of 12 would also accept a
    // text ending in 112.
    const auto ownId = testing::EndsWith(fmt::format(" {}", player.server().account("demo02").id));
    EXPECT_THAT(smsTexts(3), ElementsAre(ownId, ownId, ownId));
}

TEST_F(TopUp, TheServerChoosesTheTabs) {
    struct Case {
        const char* setting;
        int tabs;
        std::string first;
    };
    arrive();
    const std::string card = "cardCode", sms = packText("sks_select"), store = "pop_kap1.png";
    // The setting lists card, SMS and store in that order, and only a positive number switches one
    // on: "-1,2,1" leaves SMS and store. A single way to pay needs no tabs, so "0,0,1" counts 0. A
    // list that is too short, "0,0", brings all three, and "0,x,0" leaves just the close button.
    for (const Case& each : {Case{"1,0,1", 2, card},
                             {"0,0,1", 0, store},
                             {"0,1,0", 0, sms},
                             {"-1,2,1", 2, sms},
                             {"0,0", 3, card},
                             {"0,x,0", 0, kClose}}) {
        serverConfig().topupTabs = each.setting;
        player.open<GMSelectGame>();
        press(kTopUpButton);
        // Each sees() adds 1 when its tab is visible, so the sum is the number of tabs.
        const int tabs =
            player.sees("data_nt1.png") + player.sees("data_s1.png") + player.sees("data_iap1.png");
        EXPECT_EQ(tabs, each.tabs) << each.setting;
        EXPECT_TRUE(player.sees(each.first)) << each.setting;
    }
}

}  // namespace
}  // namespace vedo::test
