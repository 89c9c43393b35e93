/*
 * Launches the stage as a real application, once where no display can be found and once with a
 * window that SDL keeps off the screen.
 */
#include "StageTest.h"

namespace engine::test {
namespace {

/// Opens a window and quits a few frames later.
class Windows : public ServiceTest, public Application {
protected:
    bool onLaunched() override {
        stage().openView("test");
        const auto scene = make<Scene>();
        // The quit hangs on an action of the scene, so `run` returns only if the loop really
        // advances the scene's time.
        scene->run(act::after(0.05, [] { stage().quit(); }));
        stage().replaceScene(scene);
        return true;
    }
};

TEST_F(Windows, WithNoDisplayTheLaunchFailsAndSaysWhy) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        home.setVariable(name, std::nullopt);
    }
    Stage stage;

    EXPECT_FALSE(stage.launch(*this));
    EXPECT_THAT(complaints, testing::HasSubstr("no display"));
}

TEST_F(Windows, TheLoopStepsAndDrawsUntilItIsToldToQuit) {
    home.setVariable("SDL_VIDEODRIVER", "offscreen");
    Stage stage({.frameSize = {320, 180}});
    ASSERT_TRUE(stage.launch(*this));
    stage.run();

    EXPECT_FALSE(stage.drawFrame());
}

}  // namespace
}  // namespace engine::test
