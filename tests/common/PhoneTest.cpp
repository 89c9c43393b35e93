#include "WebTest.h"
#include "common/GMEngine.h"
#include "common/sdk/GMSDKFacebook.h"
#include "common/sdk/GMSDKInapp.h"
#include "desktop/StandIns.h"
#include "desktop/StoreStandIn.h"
#include "engine/platform/Plugins.h"

namespace vedo::test {
namespace {

using desktop::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The bridge and the adapters, over the desktop's stand-ins.
class Phone : public WebTest {
protected:
    Phone() {
        desktop::installStandIns();
        serverConfig().iapService = url("/iap");
        myData().accessToken = "token";
    }

    auto collect() {
        return [this](const std::string& first, const auto&...) { received.push_back(first); };
    }

    GMEngine& phone = GMEngine::getInstance();
    std::vector<std::string> received;
};

TEST_F(Phone, AnSmsIsSentButItsTextIsNotLogged) {
    phone.sendSKS("9029", "REWARD-CODE");
    phone.openNum("19001234");
    EXPECT_THAT(desktop::standInScript().sentSms, ElementsAre(desktop::Sms{"9029", "REWARD-CODE"}));
    EXPECT_THAT(desktop::standInScript().dialledNumbers, ElementsAre("19001234"));
    EXPECT_THAT(logged(), testing::AllOf(HasSubstr("9029"), Not(HasSubstr("REWARD"))));
}

TEST_F(Phone, OnlyAnExplicitSuccessVerifiesTheNumber) {
    const std::pair<std::deque<std::string>, std::vector<std::string>> refusals[] = {
        {{}, {"long spinner"}},
        {{R"({"data": {"phone": "090"}})"}, {"long spinner", "close dialogs"}},
        {{R"({"status": null, "data": {"phone": "090"}})"}, {"long spinner", "close dialogs"}},
        {{R"({"status": 1, "data": {"message": "Sai"}})"}, {"long spinner", "close dialogs", "toast Sai"}},
    };
    for (const auto& [answers, shown] : refusals) {
        script(answers);
        phone.nativeVerifyAccountKit("a&b");
        EXPECT_THAT(requests(), ElementsAre("GET /iap?command=activePhone&otp=a%26b | token"));
        EXPECT_EQ(std::exchange(screen->calls, {}), shown);
        EXPECT_FALSE(myData().phoneVerified);
    }

    script({R"({"status": 0, "data": {"phone": "090", "message": "Xong"}})"});
    phone.verifyAccountKit();
    EXPECT_THAT(requests(), ElementsAre(HasSubstr("otp=sandbox-phone%3A" + phone.getDeviceID() + " ")));
    EXPECT_TRUE(myData().phoneVerified);
    EXPECT_EQ(myData().phone, "090");
    EXPECT_THAT(screen->events, ElementsAre("facebookAcountKit"));
    EXPECT_EQ(screen->lastMessage.readUTF(), "090");
}

TEST_F(Phone, EachFacebookLoginIsAnsweredExactlyOnce) {
    auto& facebook = GMSDKFacebook::getInstance();
    auto& plugin = engine::plugins::facebook();
    facebook.setCallBackLogin(collect());
    const auto login = [&](Outcome outcome) {
        desktop::standInScript().nextFacebookLogin = outcome;
        facebook.login();
        settle();
        return std::exchange(received, {});
    };
    const std::string token = "sandbox-facebook:" + phone.getDeviceID();

    EXPECT_THAT(login(Outcome::Cancelled), ElementsAre(""));
    EXPECT_THAT(login(Outcome::Accepted), ElementsAre(token));
    EXPECT_THAT(login(Outcome::Accepted), ElementsAre(token));

    // The plug-in logs in by itself, without the permission.
    facebook.logout();
    plugin.logIn({});
    settle();
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(login(Outcome::Cancelled), ElementsAre(""));
    EXPECT_THAT(login(Outcome::Accepted), ElementsAre(token));
}

TEST_F(Phone, TheInstallIsReportedUntilItIsAccepted) {
    auto& facebook = GMSDKFacebook::getInstance();
    facebook.setGraphUrl(url(""));
    const auto report = [&](const char* answer) {
        script({answer});
        facebook.MOBILE_APP_INSTALL_With_ADVERTISER_ID();
        return requests();
    };
    EXPECT_THAT(report("{}"), IsEmpty()) << "a desktop has no advertising id";

    struct AdvertisingPhone : engine::JavaBridge {
        std::string callStatic(const engine::JavaMethod&, const std::vector<engine::JavaArgument>&) override {
            return "ad&id";
        }
    };
    engine::plugins::install(std::make_unique<AdvertisingPhone>());
    EXPECT_THAT(report(R"({"success": 1})"),
                ElementsAre(testing::EndsWith(
                    "/activities | application/json | event=MOBILE_APP_INSTALL&advertiser_id=ad%26id"
                    "&advertiser_tracking_enabled=1&application_tracking_enabled=1")));
    EXPECT_THAT(report(R"({"success": true})"), SizeIs(1));
    EXPECT_THAT(report("{}"), IsEmpty());
}

TEST_F(Phone, OnlyListedProductsAreSold) {
    auto& store = GMSDKInapp::getInstance();
    store.setCallBackSuccess(collect());
    store.doProcessIAP("tier_1");
    store.initSDK();
    settle();
    EXPECT_EQ(store.getPriceIAP("tier_2"), "$4.99");
    EXPECT_EQ(store.getPriceIAP("tier_6"), "");

    desktop::standInScript().nextPurchase = Outcome::Cancelled;
    store.doProcessIAP("tier_3");
    store.doProcessIAP("tier_5");
    settle();
    EXPECT_THAT(received, ElementsAre(HasSubstr(R"("productId":"tier_5")")));
}

TEST_F(Phone, EachProductListReplacesTheLastAndFreeProductsAreNotOffered) {
    struct ListingStore : desktop::StoreStandIn {
        void start() override { listener()->onProductRequestSuccess(listed); }
        std::vector<engine::Product> listed;
    };
    auto plugin = std::make_unique<ListingStore>();
    auto& listed = plugin->listed;
    engine::plugins::install(std::move(plugin));
    auto& store = GMSDKInapp::getInstance();

    listed = {{.name = "old", .priceValue = 1, .priceText = "1"}};
    store.initSDK();
    listed = {{.name = "free", .priceText = "0"}, {.name = "new", .priceValue = 2, .priceText = "2"}};
    store.initSDK();
    EXPECT_EQ(store.getPriceIAP("old") + store.getPriceIAP("free") + store.getPriceIAP("new"), "2");
}

TEST_F(Phone, APurchaseWithoutAStoreWaitsForItsBuyersNextStore) {
    auto& store = GMSDKInapp::getInstance();
    const auto openStoreAs = [&](std::int64_t account, const void* owner) {
        myData().accountId = account;
        store.setCallBackSuccess(collect(), owner);
        settle();
    };
    const int first = 0;
    const int second = 0;
    store.initSDK();
    openStoreAs(1, &first);
    store.doProcessIAP("tier_1");
    store.releaseCallBackSuccess(&first);
    myData().accountId = 0;
    settle();

    openStoreAs(2, &second);
    EXPECT_THAT(received, IsEmpty());
    openStoreAs(1, &second);
    openStoreAs(1, &first);
    EXPECT_THAT(received, SizeIs(1));

    store.releaseCallBackSuccess(&second);
    EXPECT_TRUE(store.getCallBackSuccess()) << "an older store must not unbind a newer one";
}

}  // namespace
}  // namespace vedo::test
