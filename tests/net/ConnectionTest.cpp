/*
 * Runs the game's connection against a loopback server and checks what reaches the scene and when
 * it reconnects. Messages go from the peer through the socket into a queue, and stage.step() hands
 * them to the scene, which records them in screen->events; reconnects, toasts and boxes go to
 * screen->calls. Time passes only as the tests step it, so ping intervals are exact. The
 * connection and the reconnect policy are singletons, so their counters carry on through a test.
 */
#include <fmt/format.h>

#include "LinkTest.h"
#include "common/GMCommon.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kGapToast = "program toast Error : need reconnect now!";

class Connection : public LinkTest {
protected:
    // Lets a reconnect open a real link to the port. Where a test leaves this out, the reconnect
    // is only recorded.
    void reconnectTo(int port) {
        screen->onReconnect = [this, port] { connection.connectToServer(LoopbackServer::kHost, port); };
    }

    /// Sends [sequence, type, 1] and waits until it has been dispatched.
    void deliver(const Peer& peer, int sequence, int type) {
        // The count is taken before sending, or a quick dispatch could be missed. Sequence 10 with
        // type 6 goes out as "93 d20000000a 06 01"; the type must stay below 128 to fit its single
        // byte.
        const auto before = screen->events.size();
        peer.send(fmt::format("93 d2{:08x} {:02x} 01", sequence, type));
        runUntil([&] { return screen->events.size() > before; });
    }

    // Leaves out the login request, so it may be called only after a login: with nothing queued
    // the result would wrap round.
    std::size_t requestsAfterLogin() const { return connection.traffic().framesQueued - 1; }
};

TEST_F(Connection, MessagesReachTheSceneOneAFrameInOrderOfArrival) {
    const Peer peer = connect();
    // Three frames arrive in one write, and the broken "c1" between them must not take its
    // neighbours along.
    peer.write(framed(bytes("93 01 01 c3")) + framed(bytes("c1")) + framed(bytes("93 02 05 81 'cmd 64")));
    peer.send("93 03 02 c3");
    peer.hangUp();
    // Reads the socket to its end without stepping the stage, so that everything is queued before
    // the first frame. The money update, posted after the loss, must then come last.
    while (connection.isConnected()) {
        connection.updateEvent(0);
    }
    GMCommon::getInstance().notificationUpdateMoney(1, 2, 0, 0);

    for (std::size_t frames = 1; frames <= 5; ++frames) {
        stage.step(0);
        EXPECT_EQ(screen->events.size(), frames);
    }
    EXPECT_THAT(screen->events, ElementsAre("1", "ext100", "2", "ConnectionLost", "UPDATE_MY_MONEY"));
    EXPECT_THAT(screen->calls, IsEmpty());
}

TEST_F(Connection, AGapInTheSequenceReconnectsButIsStillDispatched) {
    reconnectTo(server.port());
    const Peer peer = connect();
    deliver(peer, 1, 3);
    // Type 6 may jump ahead: 10 after 1 is no gap, and 11 then carries on from it. The largest int
    // has no successor that fits an int, so it must do no harm either.
    deliver(peer, 10, 6);
    deliver(peer, 11, 3);
    deliver(peer, std::numeric_limits<int>::max(), 6);
    EXPECT_THAT(screen->calls, IsEmpty());

    deliver(peer, 13, 4);
    EXPECT_EQ(screen->events.back(), "4");
    // An empty receive means that the old link was closed. The new link counts from 1 again, or
    // its first message would pass for another gap.
    EXPECT_EQ(peer.receive(), "");
    const Peer next = acceptLogin();
    deliver(next, 1, 1);
    EXPECT_THAT(screen->calls, ElementsAre(kGapToast, "reconnect", "spinner"));
}

TEST_F(Connection, NothingReconnectsOnceTheLoginHasEnded) {
    const Peer peer = connect();
    // With the login ended, the gap is still announced and the link still closed, but no reconnect
    // follows, not even when asked for directly.
    screen->loginEnded = true;
    deliver(peer, 2, 3);
    GMReconnectBase::getInstance().reconnectToServer();
    EXPECT_EQ(peer.receive(), "");
    EXPECT_THAT(screen->calls, ElementsAre(kGapToast));
}

TEST_F(Connection, RequestsAreDroppedUntilTheLinkIsUp) {
    GMSendData::getInstance().ping(1);
    connection.connectToServer(LoopbackServer::kHost, server.port());
    GMSendData::getInstance().ping(2);
    const Peer peer = acceptLogin();
    EXPECT_TRUE(loginRequest.starts_with(bytes("95 01")));
    EXPECT_EQ(requestsAfterLogin(), 0U);
}

TEST_F(Connection, PingsEveryFiveSecondsOnceLoggedInAndReconnectsWithoutAnAnswer) {
    reconnectTo(server.port());
    const Peer peer = connect();
    // The minute before the login must not count towards the first ping. Exactly five seconds are
    // not enough either; the ping goes out at 5.1.
    stage.step(60);
    connection.setLoginSuccess(true);
    stage.step(5);
    EXPECT_EQ(requestsAfterLogin(), 0U);
    stage.step(0.1F);
    EXPECT_EQ(peer.receive(), bytes("94 07 'Vorkl 4d cd1e61"));

    // The ping was never answered, so the next interval ends in a reconnect instead of a second
    // ping.
    stage.step(5.1F);
    EXPECT_THAT(screen->calls, ElementsAre("reconnect", "overlay"));
    EXPECT_EQ(peer.receive(), "");
    const Peer next = acceptLogin();
    EXPECT_FALSE(connection.getLoginSuccess());
}

TEST_F(Connection, AnIdlePlayerStopsPingingUntilTheNextTouch) {
    const Peer peer = connect();
    connection.setLoginSuccess(true);
    for (int tick = 0; tick < 60; ++tick) {
        stage.step(5.1F);
        // Plays the server's answer; without it the next tick would reconnect.
        connection.setSendedPingRequest(false);
    }
    EXPECT_EQ(requestsAfterLogin(), 50U);

    connection.ActiveClient();
    // No time passes in this step: the ping is already overdue and goes out as soon as the player
    // counts as active.
    stage.step(0);
    EXPECT_EQ(requestsAfterLogin(), 51U);
    EXPECT_THAT(screen->calls, IsEmpty());
}

TEST_F(Connection, TheThirdRefusedConnectGivesUp) {
    const auto refusing = LoopbackServer::refusing();
    reconnectTo(refusing.port());
    for (int outage = 0; outage < 2; ++outage) {
        // Has to be cleared before reconnecting, or the box of the first outage would end the
        // second wait at once. The second round shows that giving up starts the count afresh.
        screen->calls.clear();
        GMReconnectBase::getInstance().reconnectToServer();
        runUntil([&] { return screen->calls.back() == "disconnect box"; });
        EXPECT_THAT(screen->calls,
                    ElementsAre("reconnect", "overlay", "reconnect", "reconnect", "disconnect box"));
    }
}

TEST_F(Connection, TheFourthReconnectWithoutALinkInBetweenGivesUp) {
    auto& policy = GMReconnectBase::getInstance();
    policy.reconnectToServer();
    policy.reconnectToServer();
    // The link made here wipes out the two reconnects above. Had they counted, the box would come
    // at the second request below, not the fourth.
    const Peer peer = connect();

    screen->calls.clear();
    for (int request = 0; request < 4; ++request) {
        policy.reconnectToServer();
    }
    EXPECT_THAT(screen->calls, ElementsAre("reconnect", "overlay", "reconnect", "overlay", "reconnect",
                                           "overlay", "disconnect box"));
}

}  // namespace
}  // namespace vedo::test
