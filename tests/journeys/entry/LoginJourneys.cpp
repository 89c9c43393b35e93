/*
 * Drives the login scene against the sandbox: faulty input, refusals, malformed answers, Facebook,
 * logging out and the link to the game server. submitLogin sends the form, and acknowledge expects
 * a box with the given text and closes it. The data from myData, the settings and serverConfig are
 * shared, so tests set them up before submitting and read them afterwards to see what a login left
 * behind.
 */
#include "desktop/StandIns.h"
#include "engine/io/Settings.h"
#include "net/GMConnection.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"

namespace vedo::test {
namespace {

TEST(Login, FaultyInputIsRefusedBeforeAnythingIsSent) {
    Player player;
    player.open<GMLoginScene>();
    // Each row is a user name, a password and the key of the text expected. The last name has
    // three letters but six bytes in UTF-8, and it meets another fault than demo0, which has five.
    const std::array<const char*, 3> cases[] = {{"", "", "login_fail_content1"},
                                                {"", "demo123", "login_fail_content2"},
                                                {"de", "", "login_fail_content3"},
                                                {"demo0", "demo123", "login_fail_content4"},
                                                {"đđđ", "12345", "login_fail_content5"}};
    for (const auto& [userName, password, fault] : cases) {
        submitLogin(player, userName, password);
        acknowledge(player, text(fault));
    }
    EXPECT_THAT(player.requests("login"), IsEmpty());
}

TEST(Login, EveryFailureHasItsBoxStoresNothingAndLeavesTheWayOpen) {
    Player player;
    player.open<GMLoginScene>();
    // The password holds &, =, + and a space, which mean something in a query. It must reach the
    // server unchanged, while the log shows the field empty.
    submitLogin(player, "demo01", "a&b=c+d e");
    EXPECT_THAT(player.requests("login").back(), HasSubstr(R"("a&b=c+d e")"));
    EXPECT_THAT(player.log(), HasSubstr("?command=login&username=demo01&password=&os="));
    player.advance(0.5);
    player.screenshot("entry-login-refused");
    acknowledge(player, "Tên đăng nhập hoặc mật khẩu không đúng.");

    player.server().failNext("login");
    submitLogin(player);
    acknowledge(player, text("not_connect_internet_content"));

    player.keepSecret("cut-off-token");
    // Each row is an answer and the key of the text expected. JSON that breaks off counts as a
    // failed connection. A status sent as text, a missing token and a bare array count as a failed
    // login, even where the text status comes with a token.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"status":0,"data":{"accessToken":"cut-off-token")", "not_connect_internet_content"},
        {R"({"status":"0","data":{"accessToken":"cut-off-token"}})", "login_fail_title"},
        {R"({"status":0})", "login_fail_title"},
        {"[0]", "login_fail_title"}};
    for (const auto& [body, key] : answers) {
        player.server().answerNext("login", body);
        // The fields still hold what submitLogin typed, so a tap sends the same login again.
        player.tap("res_login1.png");
        acknowledge(player, text(key));
    }
    // No failure may leave a token or a user name behind, or get as far as opening a link to the
    // game server.
    EXPECT_EQ(myData().accessToken, "");
    EXPECT_EQ(engine::settings::getString(k_Save_User), "");
    EXPECT_EQ(player.sandbox().traffic().linksAccepted, 0U);

    player.tap("res_login1.png");
    player.waitForScene<GMSelectGame>();
}

TEST(Login, ALogoutForgetsTheTokensAndTheBoxDecidesWhatIsRemembered) {
    Player player({.keyring = true});
    player.open<GMLoginScene>();
    submitLogin(player);
    player.waitForScene<GMSelectGame>();
    logOut(player);

    EXPECT_FALSE(GMConnection::getInstance().isConnected());
    const GM_ME_Data& me = myData();
    // Joined into one string, so that a single comparison shows all five to be empty.
    EXPECT_EQ(me.password + me.accessToken + me.refreshToken + me.signature + me.info, "");
    EXPECT_EQ(fieldText(player, "username"), "demo01");
    EXPECT_EQ(fieldText(player, "password"), "demo123");

    // The box was on for demo01, whose name and password came back after the logout. This tap
    // turns it off, so demo02 must not be remembered.
    player.tap(k_RememberPass);
    submitLogin(player, "demo02");
    player.waitForScene<GMSelectGame>();
    EXPECT_EQ(me.displayName, "Thi_Mau");
    logOut(player);
    player.tap(k_RememberPass);
    // A fresh scene fills its fields from what is stored, so neither demo02 nor the earlier demo01
    // may still be there.
    player.open<GMLoginScene>();
    EXPECT_EQ(fieldText(player, "username") + fieldText(player, "password"), "");
}

TEST(Login, FacebookCanBeCancelledAndLeavesTheRememberedNameAlone) {
    Player player;
    engine::settings::setString(k_Save_User, "demo01");
    player.open<GMLoginScene>();
    // This holds for one Facebook login only, so the second tap below goes through without a
    // reset.
    desktop::standInScript().nextFacebookLogin = desktop::Outcome::Cancelled;
    player.tap("res_facebook1.png");
    player.waitFor(text("login_fb_fail_token"));
    EXPECT_THAT(player.requests("loginFacebook"), IsEmpty());

    player.tap("res_facebook1.png");
    player.waitForScene<GMSelectGame>();
    EXPECT_FALSE(myData().isManualLogin);
    EXPECT_EQ(engine::settings::getString(k_Save_User), "demo01");
}

TEST(Login, AnAnswerForAReplacedSceneIsDropped) {
    Player player;
    // The reference keeps the replaced scene alive, so the late answer must be dropped because of
    // the replacement and not because the scene is gone.
    const Ref<GMLoginScene> first = &player.open<GMLoginScene>();
    player.server().holdNext("login");
    submitLogin(player);
    player.open<GMLoginScene>();
    player.server().releaseHeld();
    player.advance(1);
    EXPECT_EQ(myData().accessToken, "");
    EXPECT_EQ(player.sandbox().traffic().linksAccepted, 0U);
}

TEST(Login, AGameServerThatIsMissingUnreachableLostOrSilentEndsInABox) {
    Player player;
    player.open<GMLoginScene>();
    // The exchange leaves the list empty, for the missing server, and keeps the real entries until
    // the unreachable one has been tried as well.
    const auto servers = std::exchange(serverConfig().servers, {});
    submitLogin(player);
    acknowledge(player, text("not_connect_internet_content"));

    serverConfig().servers = {{"127.0.0.1", 1, 1}};
    submitLogin(player);
    acknowledge(player, text("disconnect_content"));

    serverConfig().servers = servers;
    player.server().setSilent(true);
    submitLogin(player);
    // The loss is announced by hand, without cutting the link, and must end the login in the same
    // box as a server that cannot be reached.
    GMCommon::notificationGMEvent(GMJsonMessage(kGMEventConnectionLost));
    acknowledge(player, text("disconnect_content"));
    EXPECT_EQ(player.sandbox().traffic().linksAccepted, 1U);

    // The server takes the link, and then says nothing.
    submitLogin(player);
    acknowledge(player, text("disconnect_content"));

    player.server().setSilent(false);
    submitLogin(player);
    player.waitForScene<GMSelectGame>();
}

TEST(Login, TheHotlineDialsAndTheBackKeyStepsOutAndThenAsks) {
    Player player;
    player.skipLoading();
    serverConfig().hotline = "1900 00 11";
    player.open<GMLoginScene>();
    // The label shows the number with its spaces, but they are dropped for dialling: 1900 00 11
    // becomes 19000011.
    player.tap("Hotline : 1900 00 11");
    EXPECT_THAT(desktop::standInScript().dialledNumbers, ElementsAre("19000011"));

    player.tap("res_register1.png");
    // This press leaves the registration and the next one opens the quit box. The third must not
    // put a second box on top.
    player.pressBack();
    EXPECT_TRUE(player.canTap("res_login1.png"));
    player.pressBack();
    player.pressBack();
    EXPECT_EQ(player.findAll(text("quit_content")).size(), 1U);
    player.tap(kOk);
    EXPECT_TRUE(player.hasQuit());
}

}  // namespace
}  // namespace vedo::test
