/*
 * Tests the dialog that resets a password with a one-time code, opened from the login scene. A
 * test asks for a code with askForCode, which starts a countdown if the service agrees, and sends
 * the new password with submit. Faults found in the input show a message without a request, while
 * the service's answers are either its own or queued by answerNext for the next request.
 */
#include <fmt/format.h>

#include "support/EntrySteps.h"
#include "support/Journey.h"

namespace vedo::test {
namespace {

constexpr auto kGetCode = "res_btntab1.png";
// Holds a Vietnamese letter, spaces, & and #, so a login with it shows that neither the reset nor
// the login mangles such characters.
constexpr auto kNewPassword = "mới & #khác";

class PasswordReset : public testing::Test {
protected:
    // Each test starts with the dialog already open.
    PasswordReset() {
        player.open<GMLoginScene>();
        player.tap(text("forgot_pass"));
    }

    void askForCode(const std::string& userName = "demo01", const std::string& phone = "0900000001") {
        player.type("resetUsername", userName);
        player.type("resetPhone", phone);
        player.tap(kGetCode);
    }

    void submit(const std::string& code, const std::string& password = kNewPassword) {
        player.type("resetCode", code);
        player.type("resetPassword", password);
        player.tap(kOk);
    }

    // The seconds are compared as text, with two digits, so the last one is 01 and not 1.
    bool countdownShows(const char* seconds) const {
        return player.sees(fmt::format("{}\n({})", packText("bs_ct_getmakhoat"), seconds));
    }

    Player player;
};

TEST_F(PasswordReset, TheCodeSetsAPasswordThatLogsIn) {
    player.advance(0.5);
    player.screenshot("entry-reset-empty");
    askForCode();
    player.advance(0.5);
    player.screenshot("entry-reset");
    submit(player.server().lastOneTimeCode());
    player.advance(0.5);
    acknowledge(player, packText("bs_ct_mkhau_ok"));

    submitLogin(player, "demo01", kNewPassword);
    player.waitForScene<GMSelectGame>();
}

TEST_F(PasswordReset, TheCountdownLocksTheRequestEvenWhileTheDialogIsClosed) {
    askForCode();
    EXPECT_TRUE(countdownShows("59"));
    player.tap(kCancel);
    // The count must run on while the dialog is closed: 58.2 seconds closed and 0.4 open again
    // bring it to 01, and another 0.6 unlock the button.
    player.advance(58.2);
    player.tap(text("forgot_pass"));
    player.advance(0.4);
    EXPECT_TRUE(countdownShows("01"));
    EXPECT_FALSE(player.canTap(kGetCode) || player.canTap("resetUsername") || player.canTap("resetPhone"));

    player.advance(0.6);
    askForCode();
    EXPECT_EQ(player.requests("getOTPByUsername").size(), 2U);
}

TEST_F(PasswordReset, ARefusedOrFailedCodeRequestSaysWhyAndStartsNoCountdown) {
    askForCode("", "");
    EXPECT_TRUE(player.seesText(packText("bs_err_khoat4")));
    player.advance(3);
    askForCode("demo01", "");
    EXPECT_TRUE(player.seesText(packText("bs_err_khoat1")));
    player.advance(3);
    askForCode("demo01", "0911111111");
    EXPECT_TRUE(player.seesText("không khớp"));

    // Status 2 has a text of its own, which stands in for the empty message. An unknown status
    // such as 77 and an answer without a status share the general text.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"status":2,"data":{"message":""}})", "login_error_2"},
        {R"({"status":77})", "login_error_999"},
        {"{}", "login_error_999"}};
    for (const auto& [body, key] : answers) {
        player.advance(3);
        player.server().answerNext("getOTPByUsername", body);
        player.tap(kGetCode);
        EXPECT_TRUE(player.seesText(text(key))) << body;
    }
    // Not one of the refusals and odd answers above may have locked the button.
    EXPECT_FALSE(countdownShows("59"));
}

TEST_F(PasswordReset, OnlyTheServicesVerdictEmptiesTheFields) {
    player.type("resetPhone", "0900000001");
    // Each row is a user name, a password and the text expected. The 25-letter name is accepted,
    // so in the last row the fault is the password's, and the name stays in the field for the
    // checks below.
    const std::array<std::string, 3> faults[] = {
        {"", kNewPassword, text("register_fail_null")},
        {"demo0", kNewPassword, packText("forgot_pass_err2")},
        {"demo 01", kNewPassword, packText("forgot_pass_err3")},
        {std::string(25, 'a'), "12345", text("register_fail_short_pass")}};
    for (const auto& [userName, password, fault] : faults) {
        player.type("resetUsername", userName);
        submit("1", password);
        EXPECT_TRUE(player.seesText(fault)) << fault;
    }
    EXPECT_THAT(player.requests("forgotPassByOTP"), IsEmpty());

    // A failed request and an answer that cannot be read say nothing about the code, so the fields
    // must keep what was typed.
    player.server().failNext("forgotPassByOTP");
    submit("1");
    EXPECT_TRUE(player.seesText(text("login_error_999")));
    player.server().answerNext("forgotPassByOTP", "<html>");
    submit("1");
    EXPECT_EQ(fieldText(player, "resetUsername"), std::string(25, 'a'));

    player.advance(3);
    // No answer is queued this time, so the service judges the code itself and refuses it. That
    // verdict is what empties the fields.
    submit("1");
    EXPECT_TRUE(player.seesText("Mã xác nhận không đúng"));
    EXPECT_EQ(fieldText(player, "resetUsername") + fieldText(player, "resetPassword"), "");

    player.type("resetUsername", "demo01");
    player.type("resetPhone", "0900000001");
    // A bare status 0 without any data is enough for the reset to count as done.
    player.server().answerNext("forgotPassByOTP", R"({"status":0})");
    submit("1");
    player.waitFor(packText("bs_ct_mkhau_ok"));
}

}  // namespace
}  // namespace vedo::test
