/*
 * Pushes chat messages from the test server and records in `heard` who received them, in order.
 * The first test spreads queued messages over frames and two scenes, and the second follows one
 * event name through the lives of its handlers. The third uses no messages: it lets the link fall
 * idle and checks what makes it active again.
 */
#include <fmt/format.h>

#include <thread>

#include "SceneTest.h"
#include "net/GMExtensionResponse.h"

namespace vedo::test {
namespace {

using Dispatch = SceneTest;

std::vector<std::string> heard;

// Message 3 at "second " is recorded as "second 3"; a message without an `n` leaves the listener's
// name alone.
void note(const std::string& listener, GMJsonMessage message) {
    heard.push_back(listener + message.readFields().text("n"));
}

// Registers its handler as part of its own set-up, so it can receive messages that were queued
// before it existed.
class SecondScene : public GMBaseScene {
    void registerGMEvent() override {
        GMBaseScene::registerGMEvent();
        addGMEvent(kGMEventCHAT, std::bind_front(note, "second "));
    }
};

class Listener : public engine::Node {
public:
    void onChat(GMJsonMessage message) const { note(name(), std::move(message)); }
};

TEST_F(Dispatch, HandsOutOneMessageAFrameAcrossAChangeOfScene) {
    scene().addGMEvent(kGMEventCHAT, [this](GMJsonMessage message) {
        note("first ", std::move(message));
        // Replaces the scene from inside a handler, while messages 3 and 4 are still waiting.
        if (heard.size() == 2) {
            GMCommon::replaceScene(&scene(), engine::create<SecondScene>());
        }
    });
    const auto& link = GMConnection::getInstance();
    // Read before the pushes, or frames that arrive quickly would be counted twice over.
    const std::size_t expected = link.traffic().framesReceived + 4;
    for (int n = 1; n <= 4; ++n) {
        player.server().push(kUser, fmt::format(R"({{"cmd": 102, "n": "{}"}})", n));
    }
    // Waits in real time without stepping a frame, so all four messages are in before the first is
    // handed out.
    while (link.traffic().framesReceived < expected) {
        std::this_thread::yield();
    }

    for (std::size_t frame = 1; frame <= 4; ++frame) {
        player.stepFrame();
        EXPECT_THAT(heard, SizeIs(frame));
    }
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "second 3", "second 4"));
}

TEST_F(Dispatch, KeepsTheFirstHandlerOfANameForAsLongAsItsOwnerLives) {
    const auto listen = [this](const char* name) {
        auto* listener = scene().add(engine::make<Listener>());
        listener->setName(name);
        scene().addGMEvent(kGMEventCHAT, listener, &Listener::onChat);
        return listener;
    };
    const auto chat = [this] { push(R"({"cmd": 102})"); };

    auto* first = listen("first");
    // Registered while `first` lives, so it is not taken, nor does it move up later: the chat
    // after the removal reaches nobody.
    listen("ignored");
    chat();
    first->removeFromParent();
    chat();
    listen("successor");
    chat();
    scene().removeGMEvent(kGMEventCHAT);
    // The handler removes itself and then still uses its captured string, so it must outlive its
    // own call. The last chat finds no handler: five chats, three entries.
    scene().addGMEvent(kGMEventCHAT,
                       [this, last = std::string("the one that clears them all")](const GMJsonMessage&) {
                           scene().removeAllGMEvent();
                           heard.push_back(last);
                       });
    chat();
    chat();
    EXPECT_THAT(heard, ElementsAre("first", "successor", "the one that clears them all"));
}

TEST_F(Dispatch, ATouchOrTheKeepActiveFlagKeepsAnIdleLinkPinging) {
    const auto goIdle = [this] {
        player.waitUntil([] { return !GMConnection::getInstance().IsActiveClient(); }, 260);
    };
    goIdle();
    player.tapAt({5, 5});
    EXPECT_TRUE(GMConnection::getInstance().IsActiveClient());
    goIdle();
    scene().setKeepActive(true);
    // The flag is acted on in the next frame.
    player.stepFrame();
    EXPECT_TRUE(GMConnection::getInstance().IsActiveClient());
}

}  // namespace

}  // namespace vedo::test
