/*
 * Plays the whole road from a launch or a login to a finished hand, and expects TablePlayer to
 * report no differences at the end. The second test drops the link in mid-hand and logs in again,
 * once at each of two servers.
 */
#include "engine/stage/Stage.h"
#include "net/GMConnection.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "support/TablePlayer.h"

namespace vedo::test {
namespace {

TEST(MainRoad, ANewUserGetsFromTheLaunchToAFinishedHand) {
    Player player({.frameSeconds = 1.0 / 20});
    launchToLogin(player);
    submitLogin(player);
    player.tap("sl_binhdan1.png");
    quickPlay(player);
    player.waitForScene<GMChanScene>();

    TablePlayer table(player);
    table.playUntil([&] { return table.me().playing; });
    table.playHand();
    EXPECT_EQ(table.differences(), "");
}

class Resume : public testing::TestWithParam<int> {};

TEST_P(Resume, ALoginAtEitherServerGoesStraightBackIntoTheRunningHand) {
    Player player({.frameSeconds = 1.0 / 20});
    player.logIn();
    TablePlayer table(player);
    table.sitAtNewTable();
    table.playUntil([&] { return table.state().phase == sandbox::Phase::Playing; });

    GMConnection::getInstance().disconnectToServer();
    // Measured after the disconnect, because the first login has logged its own screens and only
    // the second must not pass through the zone selection.
    const std::size_t earlierLog = player.log().size();
    player.open<GMLoginScene>();
    // The login picks a server at random, so until it has picked there is only one.
    std::vector<GMServerConfigData>& servers = serverConfig().servers;
    const auto both = servers;
    // Leaves only the server whose id is the parameter. The list is shared, so the full copy is
    // put back once a token shows that the login's answer has been handled.
    std::erase_if(servers, [](const auto& server) { return server.id != GetParam(); });
    player.server().holdNext("login");
    submitLogin(player);
    player.server().releaseHeld();
    while (myData().accessToken.empty()) {
        engine::stage().step(0);
    }
    servers = both;
    player.waitForScene<GMChanScene>();

    EXPECT_THAT(player.log(), HasSubstr("Screen: login"));
    EXPECT_THAT(player.log().substr(earlierLog), Not(HasSubstr("Screen: zone selection")));
    table.playHand();
    EXPECT_EQ(table.differences(), "");
}

INSTANTIATE_TEST_SUITE_P(MainRoad, Resume, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace vedo::test
