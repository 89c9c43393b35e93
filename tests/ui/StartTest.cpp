#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/stage/Stage.h"
#include "net/GMConnection.h"
#include "support/Player.h"
#include "ui/Router.h"

namespace vedo::test {
namespace {

TEST(Start, RunsTheLoadingScreenInTheDesignSpaceWhateverTheWindow) {
    Player player({.frameSize = {800, 600}});
    player.launch();
    EXPECT_TRUE(router().is(&player.scene(), Screen::Loading));
    EXPECT_EQ(engine::stage().designSize(), Size(1280, 720));
    EXPECT_EQ(createApplication().surfaceFormat().stencil, 8);
}

TEST(Harness, LogsInAndKeepsTheLinkAlive) {
    Player player;
    player.logIn();
    EXPECT_EQ(myData().displayName, player.server().account("demo01").displayName);
    player.advance(16);
    EXPECT_EQ(player.requests("ping").size(), 3);
    EXPECT_EQ(player.requests("login").size(), 2) << "one at the web service, one at the game server";
}

TEST(Harness, StartsWithTheHomeOfAnEarlierRun) {
    Player player({.earlierRun = [](Player& earlier) {
        earlier.logIn();
        engine::settings::setString(k_Save_User, myData().userName);
    }});
    EXPECT_EQ(engine::settings::getString(k_Save_User), "demo01");
    player.logIn();
}

TEST(Harness, FailsARunThatLeaksASecret) {
    const auto leak = [] {
        Player player;
        player.logIn();
        engine::settings::setString("token", myData().accessToken);
    };
    EXPECT_NONFATAL_FAILURE(leak(), "The secret");
}

TEST(Harness, FailsARunThatMissesAPicture) {
    const auto miss = [] {
        Player player;
        EXPECT_NE(addSprite(&player.open<GMBaseScene>(), {kKeyRes, "nothing.png"}, {}), nullptr);
    };
    EXPECT_NONFATAL_FAILURE(miss(), "nothing.png");
}

}  // namespace

}  // namespace vedo::test
