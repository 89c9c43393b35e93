/*
 * Drives the profile window, the password form and the display-name prompt through a simulated
 * player and a scripted server, then compares the screen, myData() and the requests that were
 * sent. The profile cases build their own Player, while the two fixtures open their form in the
 * constructor and offer helpers that fill it in. Scripted replies count for the next matching
 * request, so they have to be set before the step that sends it.
 */
#include "ServicesJourney.h"
#include "engine/io/SecureStore.h"
#include "services/account/GMUserChangePassDialog.h"
#include "services/account/GMUserEditDisPlayName.h"
#include "services/account/GMUserMeInfoUI.h"
#include "support/TablePlayer.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

std::vector<std::string> profileTexts(const Player& player) {
    return player.textsOf(player.find<GMUserMeInfoUI>());
}

TEST(Profile, TheOwnOneIsFilledAtEveryOpening) {
    Player player;
    arrive(player);
    press(player, "avatar");
    EXPECT_THAT(profileTexts(player), testing::IsSupersetOf({"demo01", "Ba_Kien", "500.000", "1.250"}));
    EXPECT_FALSE(player.sees("data_kh_1.png"));
    press(player, kClose);

    // The balance changes while the window is closed, so the next opening has to read it anew. The
    // amount does not fit in 32 bits.
    player.server().push("demo01", R"({"cmd":310,"As":{"gold":987654321000,"chip":7,"vip":5}})");
    player.settle();
    press(player, "avatar");
    EXPECT_THAT(profileTexts(player), Contains("987.654.321.000"));
    EXPECT_TRUE(player.sees("res_text_vip5.png"));
    player.screenshot("services-profile");
}

TEST(Profile, LeadsToThePhonesVerification) {
    Player player;
    arrive(player, "nophone");
    player.tap(kOk);  // The prompt to verify opens the profile, which goes on by itself.
    // The flag turns true while the profile stays open, so the button is still there and a tap on
    // it has to be answered with an error text.
    player.waitUntil([] { return myData().phoneVerified; });
    player.advance(3);
    player.screenshot("services-profile-unverified");
    player.tap("data_kh_1.png");
    EXPECT_TRUE(player.sees(packText("bs_err_khoat_dakh")));
}

TEST(Profile, AFacebookPlayerLeavesTheAccountThere) {
    Player player;
    arrive(player);
    myData().isManualLogin = false;
    press(player, "avatar");
    EXPECT_THAT(profileTexts(player), Contains("Facebook Login"));
    player.tap("pop_exit1.png");
    player.waitForScene<GMLoginScene>();
    EXPECT_EQ(player.server().account("demo01").serverId, 0);
}

TEST(Profile, AnotherPlayersHasNoButtonsAndHidesWhatIsUnknown) {
    Player player;
    player.logIn();
    TablePlayer table(player);
    table.sitAtNewTable(2);
    table.waitUntil([&] { return table.state().members.size() == 2; });
    player.advance(1);
    for (auto* seat : player.findAll<GMChanUser>()) {
        if (seat != &table.mySeat()) {
            player.tapAt(seat->toWorld({}));
        }
    }
    player.advance(0.5);
    EXPECT_THAT(profileTexts(player), Contains(table.state().members.back().displayName));
    EXPECT_FALSE(player.sees("pop_lichsu_1.png"));
    EXPECT_FALSE(player.sees("pop_doimk1.png"));
    player.screenshot("services-profile-other");

    // A vipPoint of -1 stands for unknown, and the fields that are not named keep their defaults;
    // exactly four texts then have to be masked.
    player.find<GMUserMeInfoUI>().refeshInGameWithData({.vip = 6, .vipPoint = -1});
    EXPECT_THAT(profileTexts(player), Contains("******").Times(4));
}

TEST(Profile, TitlesChangeAtTheirBounds) {
    Player player;
    player.skipLoading();
    // Rows stand on both sides of a bound: 49 points still give level_name_1 and 50 give
    // level_name_2, while 249'999 goes with level 661, the last of its band, and 250'000 with 662.
    // The -5 shows that a negative value gets the lowest title.
    const struct {
        std::int64_t exp;
        int level;
        const char* key;
    } cases[] = {{-5, 0, "level_name_1"},
                 {49, 1, "level_name_1"},
                 {50, 2, "level_name_2"},
                 {1'200, 12, "level_name_10_12"},
                 {249'999, 661, "level_name_287_661"},
                 {250'000, 662, "level_name_662_1286"}};
    for (const auto& [exp, level, key] : cases) {
        EXPECT_EQ(GMUserMeInfoUI::getLevelByExp(exp), text(key));
        EXPECT_EQ(GMUserMeInfoUI::getLevelByLevel(level), text(key));
    }
}

class Password : public testing::Test {
protected:
    static constexpr auto kNew = "mới&lạ#123";

    Password() {
        arrive(player);
        press(player, "avatar");
        press(player, "pop_doimk1.png");
    }

    void submit(const std::string& current, const std::string& wanted, const std::string& repeated) {
        player.type("change_pass_tf1", current);
        player.type("change_pass_tf2", wanted);
        player.type("change_pass_tf3", repeated);
        player.tap(kOk);
    }

    // The store hands its text to a callback that writes to a local variable, so the callback has
    // to have run by the end of settle(). The result stays empty when nothing is handed over.
    std::string remembered() {
        std::string secret;
        engine::secureStore::read(k_Save_Pass, [&](const std::string& stored) { secret = stored; });
        player.settle();
        return secret;
    }

    Player player{{.keyring = true}};
};

TEST_F(Password, MistakesAreNamedAndNothingIsSent) {
    player.screenshot("services-password");
    // The rows also fix the order of the checks: the second and third have a wrong current
    // password as well, yet the short or unequal new one is named first. The fourth shows that the
    // current one is compared after that.
    const std::array<const char*, 4> cases[] = {
        {"demo123", "secret77", "", "register_fail_null"},
        {"wrong99", "ab3de", "ab3de", "register_fail_short_pass"},
        {"wrong99", "secret77", "secret78", "register_fail_pass1_pass2"},
        {"wrong99", "secret77", "secret77", "change_pass_error1"},
        {"demo123", "demo123", "demo123", "change_pass_error2"}};
    for (const auto& [current, wanted, repeated, key] : cases) {
        submit(current, wanted, repeated);
        EXPECT_TRUE(player.sees(text(key))) << key;
    }
    EXPECT_THAT(player.requests("changePass"), IsEmpty());
}

TEST_F(Password, ChangesOnlyWhenTheServiceAgrees) {
    engine::secureStore::write(k_Save_Pass, "demo123");
    player.server().answerNext("changePass", R"({"status":12345})");
    submit("demo123", kNew, kNew);
    EXPECT_TRUE(player.sees(text("login_error_999")));
    EXPECT_EQ(fieldText(player, "change_pass_tf2"), "");

    player.server().failNext("changePass");
    submit("demo123", kNew, kNew);
    EXPECT_FALSE(player.sees(text("change_pass_success")));
    EXPECT_EQ(myData().password, "demo123");
    EXPECT_EQ(remembered(), "demo123");

    // Nothing is typed again: unlike the refusal above, the failed request leaves the entries in
    // their fields, so OK sends kNew once more.
    player.waitUntil([this] { return player.canTap(kOk); });
    press(player, kOk);
    EXPECT_THAT(player.requests("changePass").back(), HasSubstr(kNew));
    EXPECT_TRUE(player.sees(text("change_pass_success")));
    EXPECT_EQ(myData().password, kNew);
    EXPECT_EQ(remembered(), "");
    EXPECT_THAT(player.findAll<GMUserChangePassDialog>(), IsEmpty());
    EXPECT_TRUE(player.canTap("pop_doimk1.png"));
}

TEST_F(Password, ALateAnswerKeepsWhatWasSentEvenAfterCancel) {
    player.server().holdNext("changePass");
    submit("demo123", kNew, kNew);
    player.waitUntil([this] { return player.canTap(kCancel); });
    // The field now differs from what was sent. Code that read it when the answer comes would
    // store retyped99 instead of kNew.
    player.type("change_pass_tf2", "retyped99");
    press(player, kCancel);
    player.server().releaseHeld();
    player.settle();
    EXPECT_EQ(myData().password, kNew);
}

class DisplayName : public testing::Test {
protected:
    DisplayName() { arrive(player, "newbie"); }

    void submit(const std::string& name) {
        player.waitUntil([this] { return player.canTap("displayName"); });
        player.type("displayName", name);
        press(player, kOk);
    }

    bool isAsking() const { return !player.findAll<GMUserEditDisPlayName>().empty(); }

    Player player;
};

TEST_F(DisplayName, IsAskedForUntilOneIsAccepted) {
    EXPECT_FALSE(player.canTap("sl_rank1.png"));
    // The first five are refused by the client's own checks and the sixth by the service, where
    // another account has the name Thi_Mau, so one request is counted below.
    const std::pair<const char*, const char*> refused[] = {{"", "edit_info_error0"},
                                                           {"abcde", "edit_info_error1"},
                                                           {"newbie", "edit_info_error2"},
                                                           {"Bá Kiến", "edit_name_fail_special"},
                                                           {"SuperAdmin", "edit_name_fail_baned"},
                                                           {"Thi_Mau", "change_name_error_2"}};
    for (const auto& [name, key] : refused) {
        submit(name);
        EXPECT_TRUE(player.sees(text(key))) << key;
    }
    EXPECT_THAT(player.requests("updateDisplayName"), SizeIs(1));
    player.screenshot("services-display-name");

    player.server().failNext("updateDisplayName");
    submit("Ly_Truong_Lang_Vu");
    EXPECT_EQ(myData().displayName, "");

    submit("Ly_Truong_Lang_Vu");
    EXPECT_FALSE(isAsking());
    EXPECT_TRUE(player.sees("Ly_Truong_"));
    EXPECT_EQ(player.server().account("newbie").displayName, "Ly_Truong_Lang_Vu");

    player.server().push("newbie", R"({"cmd":309,"scc":false})");
    player.settle();
    EXPECT_FALSE(player.sees(text("change_name_error_999")));
}

TEST_F(DisplayName, StaysWhenTheGameServerRefuses) {
    // The web service agrees without storing the name, so the game server does not know it.
    player.server().answerNext("updateDisplayName", R"({"status":0})");
    submit("Ly_Truong");
    EXPECT_TRUE(player.sees(text("change_name_error_999")));
    EXPECT_TRUE(isAsking());
    // The scripted answer covered a single request, so this time the service stores the name and
    // the game server finds it.
    submit("Ly_Truong");
    EXPECT_FALSE(isAsking());
}

TEST_F(DisplayName, AnEmptyEntryOfTheBannedListBansNothing) {
    // The list splits into gm and two empty entries. An empty text is contained in every name, so
    // it has to be skipped or Gamer_1 would be banned too. checkUser returns true for a banned
    // name and ignores case, since The_GM_1 matches gm.
    player.home().provide("res_config/register_config.plist",
                          "<plist><dict><key>listUserBanned</key><string>gm,,</string></dict></plist>");
    EXPECT_TRUE(GMUserEditDisPlayName::checkUser("The_GM_1"));
    EXPECT_FALSE(GMUserEditDisPlayName::checkUser("Gamer_1"));
}

}  // namespace
}  // namespace vedo::test
