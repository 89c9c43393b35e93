/*
 * Disturbs the link to the test server by silence, cuts, kicks, refused logins and changes of
 * server, then checks what the player sees and whether the client connects again. Reconnecting
 * shows in the sandbox's count of accepted links, which stands at 1 after the first login. The
 * tests run on game time, so long waits are simply advanced through.
 */
#include <fmt/format.h>

#include "SceneTest.h"
#include "ui/dialogs/link/GMDialogWait.h"

namespace vedo::test {
namespace {

class Link : public SceneTest {
protected:
    std::uint64_t connections() { return player.sandbox().traffic().linksAccepted; }
    // Takes a time on the player's clock, not a duration: at 2 s, `advanceTo(5.9)` advances by 3.9
    // s. The time must not have passed already.
    void advanceTo(double time) { player.advance(time - player.elapsed()); }
};

TEST_F(Link, ASilentServerLeadsFromTheSpinnerThroughTheOverlayToTheDisconnectBox) {
    player.server().setSilent(true);
    scene().showDialogWaiting();

    advanceTo(5.9);
    EXPECT_THAT(player.findAll<GMDialogWait>(), SizeIs(1));
    std::uint64_t expected = 1;
    // Looks 0.1 s before and after each attempt, so the count must step from 1 to 4 exactly at
    // these times.
    for (const double attempt : {6, 16, 26}) {
        advanceTo(attempt - 0.1);
        EXPECT_EQ(connections(), expected);
        advanceTo(attempt + 0.1);
        EXPECT_EQ(connections(), ++expected);
        EXPECT_THAT(player.texts(), ElementsAre(text("reconnect_base_mess")));
    }
    photograph("ui-reconnecting");

    // The last attempt, at 26 s, gets ten seconds like the others, so the client gives up at 36 s.
    advanceTo(35.9);
    EXPECT_TRUE(scene().isReconnecting());
    advanceTo(36.1);
    EXPECT_THAT(player.texts(), ElementsAre(text("disconnect_title"), text("disconnect_content")));
    EXPECT_FALSE(GMConnection::getInstance().isConnected());
    photograph("ui-disconnected");
    press(kOk);
    EXPECT_TRUE(player.isOn<Blank<Screen::Login>>());
}

TEST_F(Link, ALostLinkIsRebuiltAndEachLoginRunsTheCallback) {
    int logins = 0;
    scene().setCallBackLoginSuccess([&] { ++logins; });
    for (int cut = 1; cut <= 2; ++cut) {
        player.server().cutLink(kUser);
        player.settle();
        EXPECT_EQ(logins, cut);
    }
    // Long enough for a retry left over from either cut to show itself. The first link and one for
    // each cut make 3.
    player.advance(31);
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_EQ(connections(), 3);
}

TEST_F(Link, AKickSaysWhyAndStopsAllReconnecting) {
    // Neither a false second entry nor the reason 3 counts as a kick.
    push("[2, false, 7]");
    push("[2, true, 3]");
    EXPECT_FALSE(scene().getSocketEXPIRE());

    scene().showDialogServer("waiting");
    scene().showDialogWaiting();
    const std::pair<int, const char*> reasons[] = {
        {4, "login_other_device"}, {5, "kick_idle"}, {7, "logout_kicked"}};
    for (const auto& [reason, key] : reasons) {
        // Each kick must replace what was open, including the earlier reason, so just one title
        // and one text remain.
        push(fmt::format("[2, true, {}]", reason));
        EXPECT_THAT(player.texts(), ElementsAre(text("disconnect_title"), text(key)));
    }

    // After the kick, further messages, a gap in the sequence numbers and a lost link must neither
    // open a box nor bring a new connection. The text is that of the last reason, 7.
    push(R"({"cmd": 6, "mgs": "sale"})");
    player.server().skipSequenceNumber(kUser);
    push(R"({"cmd": 7, "message": "news"})");
    player.server().cutLink(kUser);
    player.advance(40);
    EXPECT_EQ(connections(), 1);
    EXPECT_THAT(player.texts(), ElementsAre(text("disconnect_title"), text("logout_kicked")));
    press(kOk);
    EXPECT_TRUE(player.isOn<Blank<Screen::Login>>());
}

TEST_F(Link, ARefusedLoginClosesTheLinkAndLeadsBackToTheLoginScreen) {
    scene().showDialogServer("waiting");
    // A code without a text of its own, 12345, is shown with the text for 999.
    push(R"([1, false, 12345, "", "", ""])");
    EXPECT_FALSE(GMConnection::getInstance().isConnected());
    EXPECT_THAT(player.texts(), ElementsAre(text("system_pop_title"), text("login_error_999")));
    press(kOk);
    EXPECT_TRUE(player.isOn<Blank<Screen::Login>>());
}

TEST_F(Link, ConnectsToTheLastServerOfAnIdAndToNoneForAnUnknownOne) {
    auto& servers = serverConfig().servers;
    // Goes to the front, ahead of any other entry with the id 2.
    servers.insert(servers.begin(), {"127.0.0.1", player.sandbox().gamePort(1), 2});
    scene().connectToServer(2);
    player.settle();
    EXPECT_EQ(player.server().account(kUser).serverId, 2);

    // The old link is closed, but the room keeps the server id 2.
    scene().connectToServer(9);
    player.settle();
    EXPECT_FALSE(GMConnection::getInstance().isConnected());
    EXPECT_EQ(currentRoom().serverId, 2);
}

}  // namespace

}  // namespace vedo::test
