/*
 * Runs a real client over loopback TCP against a scripted peer, and checks which statuses and
 * payloads reach its callbacks and in what order. The fixture writes status names and payload
 * texts into one list, so a single comparison covers their relative order. Waiting is done by
 * polling: pumpUntil dispatches through processMessage until a given entry is last, whereas
 * waitForFrames watches the traffic counter and dispatches nothing. The waits have no time limit,
 * so a broken expectation can show as a hang instead of a failed assertion.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "Wire.h"
#include "engine/core/Log.h"
#include "net/socket/SystemSocketClient.h"
#include "net/socket/SystemSocketReceiver.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;

template <class Condition>
void waitFor(Condition condition) {
    while (!condition()) {
        std::this_thread::yield();
    }
}

std::ptrdiff_t entriesOf(const char* folder) {
    // The iterator holds a descriptor of its own while it counts, so a count of /proc/self/fd
    // includes it; this cancels out when two counts are compared.
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

std::string textOf(const SocketData& payload) {
    std::vector<char> content;
    payload.getBytes(content);
    return {content.begin(), content.end()};
}

class Socket : public testing::Test {
protected:
    Socket() {
        engine::log::setConsoleLevel(engine::log::Level::Error);
        client->addStatusCallback([this](SocketEvent, const SocketStatusEvent& change) {
            // Indexed by the numeric value of newStatus, so the order here must match the
            // enumeration's.
            constexpr const char* kNames[] = {"none", "connecting", "connected", "failed", "lost", "closed"};
            heard.emplace_back(kNames[static_cast<int>(change.newStatus)]);
        });
        client->addCallback([this](SocketEvent, SocketData* payload) {
            heard.push_back(textOf(*payload));
            // Runs after the payload is recorded, so statuses caused by a reconnecting handler are
            // listed behind it.
            onPayload();
        });
    }

    void pumpUntil(const std::string& last) {
        waitFor([&] {
            client->processMessage();
            // Looks at the last entry alone: if one processMessage call adds something behind the
            // awaited entry, the wait goes on.
            return !heard.empty() && heard.back() == last;
        });
    }

    Peer connect() {
        client->connectTo(LoopbackServer::kHost, server.port());
        pumpUntil("connected");
        heard.clear();
        // The kernel completes the handshake from the listen backlog, so the client can report
        // "connected" before this call.
        return server.accept();
    }

    void waitForFrames(std::size_t count) {
        waitFor([&] { return client->traffic().framesReceived == count; });
    }

    LoopbackServer server;
    std::vector<std::string> heard;
    std::function<void()> onPayload = [] {};
    // Declared last, so this reference is released first, while the list and handler its callbacks
    // use still exist.
    SocketPtr<SystemSocketClient> client = makeSocketRef<SystemSocketClient>();
};

TEST(FrameCutter, FindsTheSameFramesWhereverTheStreamIsSplit) {
    // The last frame is cut to 9 of its 14 bytes: the four-byte length, which says 10, and five
    // characters. The whole stream has 7 + 4 + 7 + 9 = 27 bytes, and splits 0 and 27 make one of
    // the two pieces empty.
    const std::string stream = framed("one") + framed("") + framed("two") + framed("unfinished").substr(0, 9);
    for (int split = 0; split <= std::ssize(stream); ++split) {
        const auto receiver = makeSocketRef<SystemSocketReceiver>();
        receiver->updateRecvData(stream.data(), split);
        receiver->updateRecvData(stream.data() + split, static_cast<int>(stream.size()) - split);
        std::vector<SocketPayload> payloads;
        receiver->popAllMessage(payloads);
        // Neither the empty frame nor the unfinished one yields a payload.
        ASSERT_EQ(payloads.size(), 2U) << split;
        EXPECT_EQ(textOf(*payloads[0]) + " " + textOf(*payloads[1]), "one two");
    }
}

TEST_F(Socket, CarriesSplitMergedEmptyAndLargeFrames) {
    const Peer peer = connect();
    const std::string split = framed("split");
    // Ends in the middle of a length field, two of its four bytes.
    peer.write(framed("one") + framed("") + framed("two") + split.substr(0, 2));
    waitForFrames(2);
    client->processMessage();
    EXPECT_THAT(heard, ElementsAre("one", "two"));

    peer.write(split.substr(2));
    pumpUntil("split");

    const std::string large(1'100'000, 'x');
    client->sendMessage(std::make_unique<SocketDataHandle>(large));
    peer.write(framed(peer.receive()));
    pumpUntil(large);
}

TEST_F(Socket, TheLastFrameBeforeACloseIsDeliveredBeforeTheLoss) {
    // The frame and the end of the stream arrive close together, so one round could pass by lucky
    // timing.
    for (int round = 0; round < 100; ++round) {
        const Peer peer = connect();
        peer.write(framed("kick"));
        peer.hangUp();
        pumpUntil("lost");
        ASSERT_THAT(heard, ElementsAre("kick", "lost"));
    }
}

TEST_F(Socket, AnImpossibleLengthLosesTheLink) {
    const Peer peer = connect();
    // As a signed 32-bit number this length is -2147483648. The frame behind it must not be
    // delivered.
    peer.write(framed("good") + bytes("80000000") + framed("never"));
    pumpUntil("lost");
    EXPECT_THAT(heard, ElementsAre("good", "lost"));
    EXPECT_EQ(peer.receive(), "");
}

TEST_F(Socket, ARefusedConnectFailsOnce) {
    const auto refusing = LoopbackServer::refusing();
    client->connectTo(LoopbackServer::kHost, refusing.port());
    pumpUntil("failed");
    EXPECT_THAT(heard, ElementsAre("connecting", "failed"));
}

TEST_F(Socket, FramesOfALinkThatAHandlerReplacedAreDropped) {
    const Peer peer = connect();
    onPayload = [&] {
        client->connectTo(LoopbackServer::kHost, server.port());
        waitFor([&] { return client->traffic().open; });
    };
    peer.write(framed("first") + framed("stale"));
    // Both frames must have arrived before dispatching starts, or "stale" might not yet be waiting
    // when the handler replaces the link.
    waitForFrames(2);
    pumpUntil("connected");
    EXPECT_THAT(heard, ElementsAre("first", "connecting", "connected"));
    EXPECT_EQ(peer.receive(), "");
}

TEST_F(Socket, ReconnectingInATightLoopLeaksNothing) {
    const auto refusing = LoopbackServer::refusing();
    // A sanitizer starts a thread of its own along with the program's first.
    std::thread([] {}).join();
    const auto threads = entriesOf("/proc/self/task");
    const auto descriptors = entriesOf("/proc/self/fd");

    for (int round = 0; round < 300; ++round) {
        // The periods 5, 3 and 2 share no factor, so every mix of refused or accepted, awaited or
        // hurried, closed or left open comes up within 30 rounds.
        client->connectTo(LoopbackServer::kHost, round % 5 == 0 ? refusing.port() : server.port());
        if (round % 3 == 0) {
            waitFor([&] { return !client->traffic().connecting; });
        }
        client->sendMessage(std::make_unique<SocketDataHandle>("hello"));
        client->processMessage();
        if (round % 2 == 0) {
            client->closeClient();
        }
    }
    client->closeClient();
    // The final "closed" is delivered by the processMessage call below, not by closeClient, so
    // clearing here does not lose it.
    heard.clear();

    // Nobody joins the socket's threads, so a leak shows as a wait that never ends.
    waitFor(
        [&] { return entriesOf("/proc/self/task") <= threads && entriesOf("/proc/self/fd") == descriptors; });
    client->processMessage();
    EXPECT_THAT(heard, ElementsAre("closed"));
}

}  // namespace
}  // namespace vedo::test
