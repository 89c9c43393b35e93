/*
 * Drives the sandbox's web service over HTTP and checks its answers. The shared fixture starts a
 * fresh box for each test, and its helpers send whatever is in `token`, so a login or an
 * assignment to `token` decides for whom the next requests speak. A status of 0 means success.
 * Balances, one-time codes and the number of kept tokens are read through the controls, while
 * box.advance moves the time. The tests of ports and files set up their own boxes without the
 * fixture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "WireClient.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Web : public testing::Test {
protected:
    // Uses the default password, so after a password change a test has to fill `token` itself.
    void logIn(const std::string& userName) { token = webLogin(box, userName)["accessToken"].text(); }
    Value data(const std::string& target) { return fetchJson(box, target, token)["data"]; }
    // A non-empty body turns the request into a POST. An answer that cannot be parsed counts as
    // -1, so ok() is false for it too.
    std::int64_t status(const std::string& target, const std::string& body = "") {
        return fetchJson(box, target, token, body)["status"].integer();
    }
    bool ok(const std::string& target, const std::string& body = "") { return status(target, body) == 0; }
    // Both values go into the URL as they are, so special characters must come percent-encoded,
    // such as a%26b for a&b. `token` is left alone.
    bool canLogIn(const std::string& userName, const std::string& password) {
        return !webLogin(box, userName, password)["accessToken"].text().empty();
    }
    std::int64_t gold(const std::string& userName = "demo01") { return controls.account(userName).gold; }

    Sandbox box;
    // Taken from the box, so `box` has to be declared, and thus constructed, before it.
    Controls controls = box.controls();
    std::string token;
};

TEST_F(Web, TheConfigurationNamesTheRealPortsAndFollowsTheSwitches) {
    // The doubled slash is accepted like the single one further down. The server list counts from
    // 0 and gamePort from 1, so entry 1 goes with gamePort(2).
    Value answer = data("//acs?command=get-bid&versionId=1");
    EXPECT_EQ(answer["config"]["servers"].at(1)["tcpPort"].integer(), box.gamePort(2));
    EXPECT_EQ(answer["version"]["pt"].text(), "1#1,1,1");
    EXPECT_TRUE(ok("/ca?command=prkyadre"));

    // The switches act on the running box: the same command that passed just above is refused
    // afterwards.
    controls.setSwitches({.basicMode = true, .forceUpdate = true, .webGate = WebGate::Closed});
    answer = data("/acs?command=get-bid");
    EXPECT_EQ(answer["version"]["pt"].text(), "");
    EXPECT_EQ(answer["version"]["forceUpdate"].integer(), 1);
    EXPECT_FALSE(ok("/ca?command=prkyadre"));
}

TEST_F(Web, ATakenPortIsAnError) {
    Options options;
    // The fixture's box already listens here, so the second one must throw and name the port.
    options.port = box.webPort();
    EXPECT_THAT([&] { Sandbox second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(options.port))));
}

TEST(Ports, TheGameServersFollowTheWebServiceOrMakeWay) {
    // Below the ports that the system hands out, which other tests may be given at any time.
    Options options;
    // % and * bind alike from the left, so a process gets a block of five ports. For process 12345
    // that is 345 * 5 = 1725 and thus port 21727; the highest possible is 29997. The first box
    // fills 21727 to 21729, and the 2 leaves two ports below it free.
    options.port = 20'000 + getpid() % 2'000 * 5 + 2;
    const Sandbox first(options);
    EXPECT_EQ(first.gamePort(1), options.port + 1);
    EXPECT_EQ(first.gamePort(2), options.port + 2);

    // Back to the start of the block: the second box takes 21725 and 21726, but 21727 is the first
    // box's web port, so its second game server has to go elsewhere.
    options.port -= 2;
    const Sandbox second(options);
    EXPECT_EQ(second.gamePort(1), options.port + 1);
    EXPECT_NE(second.gamePort(2), first.webPort());
}

TEST(Files, OnlyThePackAndThePicturesAreServed) {
    Options options;
    // The process number keeps simultaneous runs out of each other's files.
    options.assets = std::filesystem::temp_directory_path() / fmt::format("vedo-sandbox-{}", getpid());
    std::filesystem::create_directories(options.assets / "pack");
    // Lies one step above the pack, with content that would show up if a path led out of it.
    std::ofstream(options.assets / "secret") << "secret";
    std::ofstream(options.assets / "pack/data.plist") << "sheet";
    // The "x" must not reach a client: the service puts its own address there and keeps the asset
    // list.
    std::ofstream(options.assets / "pack/project.manifest")
        << R"({"version":"v7","packageUrl":"x","assets":{"data.plist":{"size":5}}})";
    const Sandbox box(options);

    const Value manifest = fetchJson(box, "/pack/project.manifest");
    EXPECT_EQ(manifest["packageUrl"].text(), box.webHost() + "/pack/");
    EXPECT_EQ(manifest["assets"]["data.plist"]["size"].integer(), 5);
    // No file of this name was written; the version comes from project.manifest.
    EXPECT_EQ(fetchJson(box, "/pack/version.manifest")["version"].text(), "v7");
    EXPECT_EQ(fetch(box, "/pack/data.plist"), "sheet");
    // One target hides its slash as %2f, which fetch sends unchanged. An empty result stands for
    // any answer but a 200.
    for (const char* target :
         {"/pack/../secret", "/pack/..%2fsecret", "/pack/..", "/secret", "/pictures/none.png"}) {
        EXPECT_EQ(fetch(box, target), "") << target;
    }
    std::filesystem::remove_all(options.assets);
}

TEST_F(Web, SignUpNeedsAFreshCaptchaAndAFreeName) {
    // Each call fetches a new captcha, so a request fails only for the reason under test. The
    // suffix lands directly behind the answer, and "0" makes it wrong.
    const auto signUp = [&](const std::string& userName, const std::string& suffix = "") -> std::string {
        const Value captcha = data("/id?command=getCaptcha");
        EXPECT_THAT(captcha["image"].text(), StartsWith("iVBORw0KGgo"));
        return fmt::format("/id?command=signup&username={}&password=a%26b%2Bcd&sessionId={}&answer={}{}",
                           userName, captcha["sessionId"].text(), controls.lastCaptchaText(), suffix);
    };
    EXPECT_FALSE(ok(signUp("tester", "0")));
    // Names that differ only in case count as the same, so demo01 blocks this one.
    EXPECT_FALSE(ok(signUp("DEMO01")));
    // Kept in a variable because the identical request is sent twice. The wrong answer above must
    // not have used up the name.
    const std::string request = signUp("tester");
    EXPECT_TRUE(ok(request));
    EXPECT_EQ(status(request), 3) << "a captcha is good once";
    // The password is a&b+cd. The part before the plus must not be enough.
    EXPECT_FALSE(canLogIn("tester", "a%26b"));
    token = webLogin(box, "tester", "a%26b%2Bcd")["accessToken"].text();

    EXPECT_FALSE(ok("/id?command=updateDisplayName&displayName=ba_kien"));
    EXPECT_TRUE(ok("/id?command=updateDisplayName&displayName=Chi_Pheo"));
    EXPECT_TRUE(ok("/id?command=changePass&newPassword=another"));
    EXPECT_TRUE(canLogIn("tester", "another"));
    EXPECT_FALSE(canLogIn("bac_binh", "")) << "a computer player";
}

TEST_F(Web, AFacebookDeviceKeepsItsAccount) {
    const auto userOf = [&](const std::string& fbToken) {
        return data("/id?command=loginFacebook&fbAccessToken=" + fbToken)["info"]["userId"].integer();
    };
    EXPECT_EQ(userOf("sandbox-facebook%3Aa"), userOf("sandbox-facebook%3Aa"));
    // Also rules out that both logins were refused, since then both numbers would be 0.
    EXPECT_NE(userOf("sandbox-facebook%3Aa"), userOf("sandbox-facebook%3Ab"));
    EXPECT_EQ(userOf("other"), 0);
}

TEST_F(Web, TokensExpireAndAreRefreshed) {
    EXPECT_EQ(status("/sa?command=fetchInbox"), 401);
    const Value login = webLogin(box, "demo01");
    token = login["accessToken"].text();
    // Past the life of an access token. An expired one gives 500, unlike the 401 for none at all,
    // and a refresh is still possible.
    box.advance(31min);
    EXPECT_EQ(status("/pay?command=sdmqt&code=TETVUIVE"), 500);
    // The expired token still goes along in the header here, and the refresh has to work in spite
    // of it.
    token =
        data("/id?command=refreshToken&refreshToken=" + login["refreshToken"].text())["accessToken"].text();
    EXPECT_TRUE(ok("/pay?command=sdmqt&code=TETVUIVE"));
}

TEST_F(Web, TokensAreForgottenOnceExpiredOrReplacedByANewLogin) {
    const auto refreshed = [&](const Value& login) {
        return data("/id?command=refreshToken&refreshToken=" + login["refreshToken"].text())["accessToken"]
            .text();
    };
    const Value first = webLogin(box, "demo01");
    const Value other = webLogin(box, "demo02");
    const Value second = webLogin(box, "demo01");
    // A login keeps two tokens, one for access and one for refreshing. Three logins make six, less
    // the two that the second login of demo01 replaced.
    EXPECT_EQ(controls.tokensKept(), 4U);
    token = first["accessToken"].text();
    // A replaced token reads as unknown (401), not as expired (500), and its refresh token is gone
    // as well.
    EXPECT_EQ(status("/sa?command=fetchInbox"), 401);
    EXPECT_EQ(refreshed(first), "");
    for (const Value& login : {other, second}) {
        token = login["accessToken"].text();
        EXPECT_TRUE(ok("/sa?command=fetchInbox"));
    }
    EXPECT_NE(refreshed(other), "");
    // The refresh added an access token and left the older ones in place.
    EXPECT_EQ(controls.tokensKept(), 5U);

    // The refresh tokens stay; a forgotten access token still reads as expired, so that it is refreshed.
    box.advance(30min);
    // The three access tokens have run out, which leaves the refresh tokens of `other` and
    // `second`.
    EXPECT_EQ(controls.tokensKept(), 2U);
    token = second["accessToken"].text();
    EXPECT_EQ(status("/sa?command=fetchInbox"), 500);
    token = refreshed(second);
    EXPECT_TRUE(ok("/sa?command=fetchInbox"));
    EXPECT_EQ(controls.tokensKept(), 3U);
}

TEST_F(Web, OneTimeCodesResetAPasswordAndActivateAPhone) {
    logIn("demo01");
    // Ends in the parameter name, so that each attempt only appends its code.
    const std::string reset =
        "/id?command=forgotPassByOTP&phone=0900000001&codeName=demo01&newPassword=second&otpCode=";
    EXPECT_FALSE(ok("/id?command=getOTPByUsername&username=demo01&phone=0900000002"));
    EXPECT_TRUE(ok("/id?command=getOTPByUsername&username=demo01&phone=0900000001"));
    // A wrong guess must not use up the code, for the next line succeeds with it.
    EXPECT_FALSE(ok(reset + "1"));
    EXPECT_TRUE(ok(reset + controls.lastOneTimeCode()));
    EXPECT_FALSE(ok(reset + controls.lastOneTimeCode()));
    EXPECT_TRUE(canLogIn("demo01", "second"));
    EXPECT_FALSE(ok("/sa?command=fetchInbox")) << "older logins end";

    logIn("nophone");
    EXPECT_FALSE(ok("/pay?command=cashout&itemId=card20"));
    EXPECT_TRUE(ok("/id?command=getOTPByPhone&phone=0912345678"));
    // The code is bound to the phone that it was requested for; this failed attempt leaves it
    // valid for the right number.
    EXPECT_FALSE(ok("/id?command=activePhoneByOTP&phone=0999999999&otpCode=" + controls.lastOneTimeCode()));
    EXPECT_TRUE(ok("/id?command=activePhoneByOTP&phone=0912345678&otpCode=" + controls.lastOneTimeCode()));
    EXPECT_TRUE(ok("/pay?command=cashout&itemId=card20"));

    logIn("newbie");
    EXPECT_FALSE(ok("/pay?command=activePhone&otp=x"));
    EXPECT_EQ(data("/pay?command=activePhone&otp=sandbox-phone%3Aa")["phone"].text(), "0900100003");
}

TEST_F(Web, MailStaysReadAndDeleted) {
    logIn("demo01");
    const Value inbox = data("/sa?command=fetchInbox");
    EXPECT_TRUE(ok("/sa?command=readMessage&id=" + inbox["items"].at(0)["id"].text()));
    EXPECT_TRUE(ok("/sa?command=deleteMessage&id=" + inbox["items"].at(2)["id"].text()));
    const Value after = data("/sa?command=fetchInbox");
    // Only the message that was read lowers the count; deleting the other one must not lower it
    // further.
    EXPECT_EQ(after["unread"].integer(), inbox["unread"].integer() - 1);
    EXPECT_EQ(after["items"].items().size(), 2U);
    logIn("demo02");
    // This message still exists in the inbox of demo01, so the refusal is about who owns it.
    EXPECT_FALSE(ok("/sa?command=deleteMessage&id=" + inbox["items"].at(0)["id"].text()));
}

TEST_F(Web, MoneyComesInOnceAndShowsInHistoryAndRanking) {
    logIn("demo01");
    const std::string card = "/pay?command=chargeCard&serial=10000002&code=222222222222&providerId=";
    const auto receipt = [](const char* signature) {
        return toJson(Map{{"command", "iap"},
                          {"receiptData", R"({"productId":"tier_5","orderId":"7"})"},
                          {"signature", signature}});
    };
    // Neither a wrong provider, a wrong value nor a forged signature may use up the card or the
    // receipt, because the loop below redeems both.
    EXPECT_FALSE(ok(card + "2&value=500000"));
    EXPECT_FALSE(ok(card + "1&value=50000"));
    EXPECT_FALSE(ok("/pay/res", receipt("forged")));
    // The first round must succeed throughout, and the second, with the same code, order and card,
    // must be refused throughout.
    for (const bool first : {true, false}) {
        EXPECT_EQ(ok("/pay?command=sdmqt&code=TETVUIVE"), first);
        EXPECT_EQ(ok("/pay/res", receipt("sandbox-store")), first);
        EXPECT_EQ(ok(card + "1&value=500000"), first);
    }
    // The opening balance and three credits make 1,070,100; a repeat that paid out again would
    // exceed it.
    EXPECT_EQ(gold(), 500'000 + 20'000 + 100 + 550'000);

    const std::string history = "/sa?command=fetch-user-transaction&assetName=gold&limit=15&skip=";
    const Value page = data(history + "0");
    EXPECT_EQ(page["items"].at(0)["closingValue"].integer(), gold());
    // Holds while the history has 15 to 30 entries: with 18, the second page has 3.
    EXPECT_EQ(std::ssize(data(history + "15")["items"].items()), page["count"].integer() - 15);
    // The largest signed 64-bit number: adding the limit of 15 to it would overflow, so the
    // service must cope without that sum.
    EXPECT_TRUE(data(history + "9223372036854775807")["items"].items().empty());

    controls.setBalances("demo02", 0, 999'999'999);
    EXPECT_EQ(data("/sa?command=getTopUsers")["chip"]["items"].at(0)["username"].text(), "Thi_Mau");
}

TEST_F(Web, ACashOutCanBeTakenBackUntilItIsPaid) {
    logIn("demo01");
    const auto latest = [&] { return data("/pay?command=fetchCashoutHistory")["items"].at(0); };
    EXPECT_FALSE(ok("/pay?command=cashout&itemId=drum")) << "too dear";
    EXPECT_TRUE(ok("/pay?command=cashout&itemId=card50"));
    EXPECT_EQ(gold(), 440'000);
    // Built while demo01 is logged in, because latest() reads the history of whoever holds
    // `token`.
    const std::string refund = "/pay?command=refundCashout&id=" + latest()["id"].text();
    logIn("demo02");
    // The refusal must leave the cash-out open, as its owner takes it back next.
    EXPECT_FALSE(ok(refund));
    logIn("demo01");
    EXPECT_EQ(data(refund)["amount"].integer(), 60'000);
    EXPECT_FALSE(ok(refund));

    EXPECT_TRUE(ok("/pay?command=cashout&itemId=card20"));
    // By now the card has been paid out and has a code, so the 24,000 it cost stay spent: 500,000
    // - 24,000 = 476,000.
    box.advance(3min);
    EXPECT_NE(latest()["result"]["code"].text(), "");
    EXPECT_FALSE(ok("/pay?command=refundCashout&id=" + latest()["id"].text()));
    EXPECT_EQ(gold(), 476'000);
}

TEST_F(Web, InterceptedRequestsAreCarriedOutOnlyWhenReleased) {
    logIn("demo01");
    const std::string gift = "/pay?command=sdmqt&code=TETVUIVE";
    // Each order is used up by one request, in this sequence: the first gets no answer, the second
    // the made-up one, and the third waits.
    controls.failNext("sdmqt");
    controls.answerNext("sdmqt", R"({"status":42})");
    controls.holdNext("sdmqt");
    EXPECT_EQ(fetch(box, gift, token), "");
    EXPECT_EQ(status(gift), 42);
    // Needs its own thread, since the call does not return before the release below.
    auto held = std::async(std::launch::async, [&] { return ok(gift); });
    // Without this wait the balance could be checked before the request has even arrived.
    while (box.traffic().webRequestsHeld == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(gold(), 500'000);
    controls.releaseHeld();
    // The gift code works once, so success here shows that the failed and the made-up answer did
    // not redeem it.
    EXPECT_TRUE(held.get());
    EXPECT_THAT(controls.requests().back().content, HasSubstr("TETVUIVE"));
}

}  // namespace
}  // namespace sandbox
