#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "chan/GMCard.h"
#include "common/GMCommon.h"
#include "common/GMImageManager.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "support/RecordingScreen.h"
#include "support/TempHome.h"

namespace vedo::test {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - Vec2{x, y}).length() < 0.05F;
}

/// A bare table on a headless stage, with the game's own art and texts. Any logged error fails the test.
class ChanTest : public testing::Test {
protected:
    ChanTest() {
        // The services outlive a test when one program runs several, so each starts from a new player.
        myData() = {};
        engine::log::setConsoleLevel(engine::log::Level::Error);
        stage.replaceScene(screen);
        loadSheet(kPathRes, kKeyRes);
        loadSheet(kPathCards, kKeyCards);
        loadSheet(kPathSelectGame, kKeySelectGame);
        // The scene comes on in the next frame, and a sheet loaded by an earlier test needs none.
        stage.step(0);
    }

    void pass(double seconds) {
        for (long frames = std::lround(seconds * 100); frames > 0; --frames) {
            stage.step(0.01F);
        }
    }

    /// `point` is in the node's own space.
    void tap(const engine::Node& node, Vec2 point) {
        for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            stage.post(engine::PointerEvent{phase, node.toWorld(point)});
            stage.step(0);
        }
    }
    void tap(const engine::Node& node) { tap(node, node.size().centre()); }

    engine::test::TempHome home;
    engine::Stage stage{{.headless = true}};
    const engine::Ref<RecordingScreen> screen = engine::make<RecordingScreen>();
    engine::Node* const table = screen->addAt(engine::make<engine::Node>(), {640, 360});

private:
    void loadSheet(const char* file, const char* key) {
        bool answered = false;
        const auto answer = [&](auto&...) { answered = true; };
        GMImageManager::getInstance().load_plist(file, key, answer, answer);
        while (!GMImageManager::getInstance().plistLoaded(file) && !answered) {
            stage.step(0);
            std::this_thread::yield();
        }
    }

    engine::log::Listener errors_{[](engine::log::Level level, std::string_view line) {
        EXPECT_NE(level, engine::log::Level::Error) << line;
    }};
};

}  // namespace vedo::test
