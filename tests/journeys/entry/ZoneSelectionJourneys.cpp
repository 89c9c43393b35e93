/*
 * Covers the zone selection scene that follows a login: its buildings, the news badge, the prompts
 * on arrival, the return of a lost link and the calls of a tournament. logInAs() brings a named
 * account of the test server to the scene, and visit() opens and closes one window from it.
 * Balances and tournament state are set on the server before the login that should notice them.
 * Several tests reopen the scene or log in again, to tell what happens once per login from what
 * happens on each arrival.
 */
#include <fmt/format.h>

#include "entry/lobby/GMLobbyScene.h"
#include "services/account/GMUserEditDisPlayName.h"
#include "services/account/GMUserMeInfoUI.h"
#include "services/lists/GMHelpUI.h"
#include "services/lists/GMNewsUI.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "tournament/GMEventGDauUI.h"
#include "wallet/GMGameCodeUI.h"
#include "wallet/cashout/DebugDorovuUI.h"

namespace vedo::test {
namespace {

void logInAs(Player& player, const std::string& userName) {
    player.open<GMLoginScene>();
    submitLogin(player, userName);
    player.waitForScene<GMSelectGame>();
}

// Opens the window behind a button, checks that Back does not reach the scene below, and closes
// the window. With no window open, Back asks about logging out, so that question showing up here
// would mean the key got through. The pauses let the window finish opening and closing before the
// next tap.
template <class Popup>
void visit(Player& player, const std::string& button) {
    player.tap(button);
    player.advance(0.5);
    player.pressBack();
    EXPECT_FALSE(player.sees(text("logout_title"))) << button;
    player.find<Popup>().forceCloseWithCallBack();
    player.advance(0.5);
}

TEST(ZoneSelection, EachBuildingLeadsToItsZoneOrItsWindow) {
    Player player;
    logInAs(player, "demo01");
    player.advance(1);
    player.screenshot("entry-zones");
    visit<GMHelpUI>(player, "sl_huongdan1.png");
    visit<GMEventGDauUI>(player, "sl_sukien1.png");
    visit<DebugDorovuUI>(player, "data_taphoa1.png");
    visit<GMGameCodeUI>(player, "data_gc2.png");
    // The same button that has just opened its window must now answer with a notice instead, so
    // the switch is read at the tap.
    serverConfig().giftCodeEnabled = false;
    player.tap("data_gc2.png");
    EXPECT_TRUE(player.sees(packText("bs_func_coming")));

    const std::pair<const char*, int> zones[] = {
        {"sl_quytoc1.png", 3}, {"sl_thuongnhan1.png", 2}, {"sl_binhdan1.png", 1}};
    for (const auto& [button, zone] : zones) {
        player.tap(button);
        player.waitForScene<GMLobbyScene>();
        EXPECT_TRUE(player.sees(text(fmt::format("chan_zone{}", zone))));
        player.open<GMSelectGame>();
    }
}

TEST(ZoneSelection, TheBasicModeHasNoGoldAndNoPrompts) {
    Player player(withSwitches({.basicMode = true}));
    logInAs(player, "nophone");
    player.advance(1);
    player.screenshot("entry-zones-basic");
    EXPECT_FALSE(myData().isRealMoney);
    EXPECT_FALSE(player.sees(myData().verifyMessage));
    EXPECT_FALSE(player.sees("data_gc2.png") || player.sees("data_taphoa1.png"));
    EXPECT_THAT(player.textsOf(player.find("sl_tintuc1.png")), IsEmpty());
    visit<GMEventGDauUI>(player, "sl_sukien1.png");
}

TEST(ZoneSelection, TheNewsBadgeShowsUntilTheNewsIsOpenedAndAgainAtTheNextLogin) {
    Player player;
    const auto badge = [&player] { return player.textsOf(player.find("sl_tintuc1.png")); };
    logInAs(player, "demo01");
    // Kept from the first login, so the last check compares the badge with the earlier count and
    // not with a value read after the second login.
    const auto unread = ElementsAre(std::to_string(myData().unreadNews));
    EXPECT_THAT(badge(), unread);

    visit<GMNewsUI>(player, "sl_tintuc1.png");
    // The badge is read from a newly opened scene, which shows that the news counts as read beyond
    // the scene where it was opened.
    player.open<GMSelectGame>();
    EXPECT_THAT(badge(), IsEmpty());

    logOut(player);
    logInAs(player, "demo01");
    EXPECT_THAT(badge(), unread);
}

TEST(ZoneSelection, APlayerWithoutGoldIsSwitchedToChipsOnceALogin) {
    Player player;
    logInAs(player, "nogold");
    EXPECT_FALSE(myData().isRealMoney);
    // Undoes the switch by hand; if it ran on each arrival and not once per login, reopening the
    // scene would turn this back to false.
    myData().isRealMoney = true;
    player.open<GMSelectGame>();
    EXPECT_TRUE(myData().isRealMoney);
}

TEST(ZoneSelection, OnlyThePoorAndTheRichAreAskedToVerifyTheirPhoneAndOnlyOnce) {
    Player player;
    // Both limits are exclusive: 4999 is asked and 5000 is not, 70001 is asked and 70000 is not.
    // The last case has to be one that is asked, because the lines after the loop answer the
    // prompt it leaves on the screen.
    const std::pair<int, bool> cases[] = {{4999, true}, {5000, false}, {70000, false}, {70001, true}};
    for (const auto& [gold, asked] : cases) {
        player.server().setBalances("nophone", gold, 0);
        logInAs(player, "nophone");
        EXPECT_EQ(player.sees(myData().verifyMessage), asked) << gold;
    }
    player.tap(kOk);
    player.advance(0.5);
    EXPECT_EQ(player.findAll<GMUserMeInfoUI>().size(), 1U);
    player.open<GMSelectGame>();
    EXPECT_FALSE(player.sees(myData().verifyMessage));
}

TEST(ZoneSelection, ANewcomerChoosesANameFirst) {
    Player player;
    // No gold at all lies in the range that brings up the phone prompt, so its absence below shows
    // that choosing a name goes first.
    player.server().setBalances("newbie", 0, 0);
    logInAs(player, "newbie");
    player.advance(0.5);
    EXPECT_EQ(player.findAll<GMUserEditDisPlayName>().size(), 1U);
    EXPECT_FALSE(player.canTap("sl_binhdan1.png"));
    EXPECT_FALSE(player.sees(myData().verifyMessage));
}

TEST(ZoneSelection, ALostLinkComesBackWithoutLeavingTheScene) {
    Player player;
    logInAs(player, "demo01");
    // Held to compare by identity: the same object after the cut means that the scene was neither
    // replaced nor rebuilt.
    const Ref<GMBaseScene> village = &player.scene();
    player.server().cutLink("demo01");
    player.advance(5);
    EXPECT_EQ(village, &player.scene());
    // The server id is 0 for an account that is not logged in, as the check after the logout
    // shows, so any other value means the link is back.
    EXPECT_NE(player.server().account("demo01").serverId, 0);

    player.pressBack();
    EXPECT_TRUE(player.seesText(fillMark(text("logout_content"), "Ba_Kien")));
    player.tap(kOk);
    player.waitForScene<GMLoginScene>();
    EXPECT_EQ(player.server().account("demo01").serverId, 0);
}

TEST(ZoneSelection, ATournamentThatBeganWhileThePlayerWasAwayCallsThemToTheirTable) {
    Player player;
    logInAs(player, "demo01");
    player.tap("sl_sukien1.png");
    player.tap("d_dangky1.png");
    player.open<GMSelectGame>();
    logOut(player);
    // Started while nobody is logged in, so the box below can only come from what the next login
    // reports.
    player.server().startTournament();

    logInAs(player, "demo01");
    acknowledge(player, fillMark(packText("gdau_start"), myData().tournamentName));
    EXPECT_EQ(player.server().account("demo01").roomId, myData().tournamentRoomId);
    EXPECT_FALSE(player.isOn<GMSelectGame>());
}

TEST(ZoneSelection, TheEndOfATournamentClosesItsWindow) {
    Player player;
    logInAs(player, "demo01");
    player.tap("sl_sukien1.png");
    player.advance(0.5);
    // Calls the scene's handler directly, without a message from the server, while the event
    // window is open.
    player.scene().doProcessEndGDau("Hết giải", false);
    acknowledge(player, "Hết giải");
    EXPECT_THAT(player.findAll<GMEventGDauUI>(), IsEmpty());
    EXPECT_TRUE(player.canTap("sl_binhdan1.png"));
}

}  // namespace
}  // namespace vedo::test
