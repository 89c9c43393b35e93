/*
 * Launches the game through Player and checks its first moments: the loading scene, the mapping
 * from window to design space, and the order in which plug-ins start. The Harness tests then turn
 * to Player itself, since the other tests rely on it to keep the link alive, to carry over an
 * earlier run and to fail a run that leaks a secret or misses a picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "app/AppDelegate.h"
#include "desktop/FacebookStandIn.h"
#include "desktop/StoreStandIn.h"
#include "engine/core/Log.h"
#include "engine/io/Image.h"
#include "engine/io/Settings.h"
#include "engine/platform/Plugins.h"
#include "engine/stage/Stage.h"
#include "net/GMConnection.h"
#include "support/Player.h"
#include "ui/Router.h"

namespace vedo::test {
namespace {

// Answers the push calls by doing nothing. It defines no start() of its own; Watched adds the one
// that the order test looks for.
class SilentPush : public engine::PushPlugin {
public:
    void setLogLevels(int /*written*/, int /*shown*/) override {}
    void setSubscribed(bool /*subscribed*/) override {}
    void requestDeviceIds() override {}
    void setAlertsWhileOpen(bool /*enabled*/) override {}
};

/// A plug-in that notes its start in the log.
template <class Plugin>
class Watched : public Plugin {
public:
    explicit Watched(const char* name) : name_(name) {}
    // Takes the place of the plug-in's own start and does not call it, so nothing but the log line
    // happens.
    void start() override { engine::log::info("started {}", name_); }

private:
    // Only the pointer is kept, so the name must outlive the plug-in; the string literals used
    // here do.
    const char* name_;
};

/// Whether a row of the picture, counted from its top, is black from end to end, as a band beside the
/// design space would be.
bool isBlackRow(const engine::Image& shot, int row) {
    // A pixel takes four bytes. In a picture 800 wide, row 599 starts at byte 4 * 800 * 599 =
    // 1916800.
    const auto start = shot.pixels.begin() + std::ptrdiff_t{4} * shot.width * row;
    for (auto pixel = start; pixel != start + std::ptrdiff_t{4} * shot.width; pixel += 4) {
        // The fourth byte is left out: a black pixel counts as black whatever its alpha.
        if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) {
            return false;
        }
    }
    return true;
}

TEST(Start, RunsTheLoadingScreenInTheDesignSpaceStretchedOverAWindowOfAnotherShape) {
    Player player({.frameSize = {800, 600}});
    player.launch();
    EXPECT_TRUE(router().is(&player.scene(), Screen::Loading));
    engine::Stage& stage = engine::stage();
    EXPECT_EQ(stage.designSize(), kDesignSize);

    player.screenshot("loading-4-3");
    const engine::Image shot = stage.screenshot();
    // Must stop the test on a mismatch, because reading row 599 of a shorter picture would run
    // past its pixels.
    ASSERT_EQ(shot.height, 600);
    for (const int row : {0, 599}) {
        EXPECT_FALSE(isBlackRow(shot, row)) << "a black band at row " << row;
    }
    // Window y runs down and design y runs up, so the top left (0, 0) maps to the full design
    // height and the bottom right to 0.
    const engine::Transform toDesign = stage.frameToDesign();
    EXPECT_EQ(toDesign.apply(Vec2{0, 0}), Vec2(0, kDesignSize.height)) << "a touch at the top left";
    EXPECT_EQ(toDesign.apply(Vec2{800, 600}), Vec2(kDesignSize.width, 0)) << "a touch at the bottom right";
    EXPECT_EQ(
        stage.surfaceFormat(),
        (engine::SurfaceFormat{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8}));
}

TEST(Start, StartsFacebookTheStoreAndPushInThatOrderBeforeAnyScene) {
    Player player;
    // Installed before launch, which is when the plug-ins are started.
    engine::plugins::install(std::make_unique<Watched<desktop::FacebookStandIn>>("facebook"));
    engine::plugins::install(std::make_unique<Watched<desktop::StoreStandIn>>("store"));
    engine::plugins::install(std::make_unique<Watched<SilentPush>>("push"));
    player.launch();
    EXPECT_THAT(player.log(),
                testing::ContainsRegex("started facebook.*started store.*started push.*Screen: loading"));
}

TEST(Harness, LogsInAndKeepsTheLinkAlive) {
    Player player;
    player.logIn();
    EXPECT_EQ(myData().displayName, player.server().account("demo01").displayName);
    player.advance(16);
    // Three pings in 16 seconds fit one about every five seconds.
    EXPECT_EQ(player.requests("ping").size(), 3);
    EXPECT_EQ(player.requests("login").size(), 2) << "one at the web service, one at the game server";
}

TEST(Harness, StartsWithTheHomeOfAnEarlierRun) {
    Player player({.earlierRun = [](Player& earlier) {
        earlier.logIn();
        engine::settings::setString(k_Save_User, myData().userName);
    }});
    // Read before this player logs in, so the name can only come from the earlier run.
    EXPECT_EQ(engine::settings::getString(k_Save_User), "demo01");
    player.logIn();
}

TEST(Harness, FailsARunThatLeaksASecret) {
    const auto leak = [] {
        Player player;
        player.logIn();
        engine::settings::setString("token", myData().accessToken);
    };
    // The player lives and dies inside the lambda, so a failure raised as late as its destruction
    // is still caught here.
    EXPECT_NONFATAL_FAILURE(leak(), "The secret");
}

TEST(Harness, FailsARunThatMissesAPicture) {
    const auto miss = [] {
        Player player;
        // The sprite must exist even without its picture. A null would add a second failure, and
        // the macro below accepts exactly one.
        EXPECT_NE(addSprite(&player.open<GMBaseScene>(), {kKeyRes, "nothing.png"}, {}), nullptr);
    };
    EXPECT_NONFATAL_FAILURE(miss(), "nothing.png");
}

}  // namespace

}  // namespace vedo::test
