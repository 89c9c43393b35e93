/*
 * Drives the sign-up form as a player would, from the login scene to the zone selection, against a
 * scripted server. The fixture opens the form before a test body runs; submit() fills it in and
 * sends it, and signUpWith() takes a valid form through to the logged-in state. The tests cover
 * the checks made before sending, refusals and broken replies, the captcha and the banned names.
 */
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

struct Form {
    std::string userName = "Player.01";
    std::string password = "Secret_1";
    // Takes over the password that a case sets, because members are initialised in order, so only
    // a case that sets this field itself makes the two differ.
    std::string repeated = password;
    std::string captcha = "00000";
};

class SignUp : public testing::Test {
protected:
    SignUp() {
        player.open<GMLoginScene>();
        player.tap("res_register1.png");
    }

    void submit(const Form& form) {
        player.type("newUsername", form.userName);
        player.type("newPassword", form.password);
        player.type("repeatedPassword", form.repeated);
        player.type("captchaAnswer", form.captcha);
        player.tap("res_ok1.png");
    }

    void signUpWith(const std::string& captcha) {
        submit({.captcha = captcha});
        player.waitForScene<GMSelectGame>();
        EXPECT_EQ(myData().userName, "Player.01");
        EXPECT_TRUE(myData().isManualLogin);
    }

    Player player;
};

TEST_F(SignUp, TheFirstFailingCheckSpeaksAndNothingIsSent) {
    player.screenshot("entry-sign-up-empty");
    // Two cases break two rules at once to pin the order of the checks: "abc" without a captcha
    // reports the empty field, and "abcde" with password "x" reports the name.
    const std::pair<Form, const char*> cases[] = {
        {{.userName = "abc", .captcha = ""}, "register_fail_null"},
        {{.userName = "abcde", .password = "x"}, "register_fail_short_user"},
        {{.password = "12345"}, "register_fail_short_pass"},
        {{.repeated = "secret_1"}, "register_fail_pass1_pass2"},
        {{.userName = "ARc_77"}, "register_fail_baned"},
        {{.userName = "the Admin"}, "register_fail_baned"},
        {{.userName = "người_chơi"}, "register_fail_special"},
        {{.password = "Secret#1"}, "register_pass_special"}};
    for (const auto& [form, fault] : cases) {
        submit(form);
        acknowledge(player, text(fault));
    }
    EXPECT_THAT(player.requests("signup"), IsEmpty());
}

TEST_F(SignUp, ARefusalBringsANewCaptchaAndSuccessLogsIn) {
    submit({.captcha = "wrong"});
    acknowledge(player, "Mã xác nhận không đúng. Bạn hãy nhập mã mới.");
    player.screenshot("entry-sign-up");
    player.server().answerNext("signup", "[0]");
    // Nothing is typed again, so the form has to keep its contents after a refusal.
    player.tap("res_ok1.png");
    acknowledge(player, text("register_fail_title"));
    EXPECT_EQ(player.requests("getCaptcha").size(), 3U);

    player.server().failNext("signup");
    player.tap("res_ok1.png");
    acknowledge(player, text("register_fail_server2"));
    player.server().answerNext("signup", "{");
    player.tap("res_ok1.png");
    acknowledge(player, text("register_fail_server1"));
    // Still three: a failed request and an unreadable reply are no refusals, so the captcha on
    // display stays.
    EXPECT_EQ(player.requests("getCaptcha").size(), 3U);

    signUpWith(player.server().lastCaptchaText());
}

TEST_F(SignUp, TheCaptchaOnDisplayStaysGoodWhenTheNextCannotBeShown) {
    player.server().answerNext("getCaptcha", R"({"status":7,"data":{"message":"Chậm thôi"}})");
    player.tap("res_dangkyrf.png");
    EXPECT_TRUE(player.seesText("Chậm thôi"));
    player.server().answerNext("getCaptcha", R"({"status":0,"data":{"sessionId":"other","image":"Zm9v"}})");
    player.tap("res_dangkyrf.png");
    signUpWith(player.server().lastCaptchaText());
}

TEST_F(SignUp, AnEmptyEntryOfTheBannedListBansNobody) {
    // Splitting "admin,," leaves empty entries, and an empty string is contained in any name, so
    // matching them would ban "Player.01" too.
    player.home().provide("res_config/register_config.plist",
                          "<plist><dict><key>listUserBanned</key><string>admin,,</string></dict></plist>");
    signUpWith(player.server().lastCaptchaText());
}

}  // namespace
}  // namespace vedo::test
