/*
 * Follows the loading scene from the launch to the login: the first request to the service, the
 * gate that decides on the full mode, the download of the pack, and the retry box when something
 * fails. The sandbox server is told beforehand to hold, fail or replace particular answers, and
 * the tests then check the requests, the log and isFullMode. Such an order must be given before
 * the request it is meant for, and a held answer waits for releaseHeld. Changes to serverConfig
 * must be undone before a retry can succeed.
 */
#include <fmt/format.h>

#include <filesystem>

#include "common/GMDocsdk.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/platform/System.h"
#include "engine/stage/Stage.h"
#include "engine/web/Http.h"
#include "entry/loading/GMLoadingScene.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "support/TempHome.h"
#include "support/WebServer.h"

namespace vedo::test {
namespace {

using sandbox::WebGate;

constexpr auto kPackTexture = "/pack/data.png";

void retry(Player& player) {
    player.tap("loading/loading_ok1.png");
}

TEST(Loading, AFirstStartPassesTheGateDownloadsThePackAndFillsTheBar) {
    Player player;
    // Held so that the text about the network check stays up until the test has seen it.
    player.server().holdNext("get-bid");
    player.launch();
    player.waitFor("Checking Network... ");
    player.server().releaseHeld();
    player.waitFor("50 %");
    player.screenshot("entry-loading");
    // The scene must still be loading 1.3 seconds after the bar showed 50 %, so a bar that jumps
    // to its end fails here.
    player.advance(1.3);
    EXPECT_TRUE(player.isOn<GMLoadingScene>());
    player.waitForScene<GMLoginScene>(0.5);

    EXPECT_THAT(player.requests("prkyadre"), SizeIs(1));
    EXPECT_THAT(player.requests(kPackTexture), SizeIs(1));
    EXPECT_TRUE(isFullMode());
    EXPECT_TRUE(myData().isRealMoney);
    EXPECT_TRUE(player.canTap(text("forgot_pass")));
    EXPECT_EQ(fieldText(player, "username"), "");
    player.screenshot("entry-login");
}

TEST(Loading, ASecondStartKeepsThePackTheMarkAndThePassword) {
    PlayerOptions options = withSwitches({.webGate = WebGate::Open});
    options.keyring = true;
    // This run passes the gate, downloads the pack and logs in. The second start must then manage
    // without a gate check, a download or a typed password.
    options.earlierRun = [](Player& earlier) {
        launchToLogin(earlier);
        submitLogin(earlier);
        earlier.waitForScene<GMSelectGame>();
    };
    Player player(options);
    launchToLogin(player);

    EXPECT_TRUE(isFullMode());
    EXPECT_THAT(player.requests("prkyadre"), IsEmpty());
    EXPECT_THAT(player.requests(kPackTexture), IsEmpty());
    player.tap("res_login1.png");
    player.waitForScene<GMSelectGame>();
    EXPECT_EQ(myData().userName, "demo01");
}

TEST(Loading, WithoutAnOfferThePackOnDiskStaysUnused) {
    PlayerOptions options;
    // This leaves a complete pack on disk, which must not be enough to turn on the full mode when
    // the next start runs with basicMode.
    options.earlierRun = launchToLogin;
    Player player(options);
    player.server().setSwitches({.basicMode = true});
    launchToLogin(player);

    EXPECT_FALSE(isFullMode());
    EXPECT_FALSE(myData().isRealMoney);
    EXPECT_FALSE(player.sees(text("forgot_pass")));
    EXPECT_FALSE(player.seesText("Hotline"));
}

// One way to meet the gate: checks is the number of gate requests expected, and fullMode the mode
// in which the player must arrive at the login.
struct GateCase {
    const char* name;
    WebGate gate;
    const char* deepLink;
    std::size_t checks;
    bool fullMode;
};

class Gate : public testing::TestWithParam<GateCase> {};

TEST_P(Gate, DecidesWhoGetsThePack) {
    Player player(withSwitches({.webGate = GetParam().gate}));
    // Stored before the launch, because the loading scene reads it on its way to the gate.
    engine::settings::setString(kGameDeeplink, GetParam().deepLink);
    launchToLogin(player);
    EXPECT_THAT(player.requests("prkyadre"), SizeIs(GetParam().checks));
    EXPECT_EQ(isFullMode(), GetParam().fullMode);
    EXPECT_EQ(engine::settings::getString("gamelinkWeb"), "");
}

// A closed gate is asked once and refuses. With a deep link the full mode comes without a
// question, even though the gate is closed, and an unused gate is not asked either.
INSTANTIATE_TEST_SUITE_P(Loading, Gate,
                         testing::Values(GateCase{"Closed", WebGate::Closed, "", 1, false},
                                         GateCase{"DeepLink", WebGate::Closed, "vedo://install", 0, true},
                                         GateCase{"Unused", WebGate::Unused, "", 0, true}),
                         [](const auto& test) { return test.param.name; });

TEST(Loading, AForcedUpdateBarsTheLogin) {
    Player player(withSwitches({.forceUpdate = true}));
    launchToLogin(player);
    acknowledge(player, text("update_client_content"));

    EXPECT_THAT(engine::platform::takeOpenedUrls(), ElementsAre(serverConfig().updateUrl));
    // The text must still be there after its button has opened the address, since a forced update
    // cannot be waved away to reach the login.
    EXPECT_TRUE(player.sees(text("update_client_content")));
    EXPECT_FALSE(player.canTap("res_login1.png"));
    player.screenshot("entry-forced-update");
}

TEST(Loading, AServiceThatIsDownBrokenOrSlowCanBeTriedAgain) {
    Player player;
    // The exchange puts in an address that takes no connection and hands back the working one,
    // which is restored before the retries.
    const std::string webHost = std::exchange(serverConfig().webHost, "http://127.0.0.1:1");
    player.launch();
    player.waitFor(text("not_connect_internet_content2"));
    player.advance(0.5);
    player.screenshot("entry-no-connection");

    serverConfig().webHost = webHost;
    player.server().failNext("get-bid");
    retry(player);
    EXPECT_TRUE(player.sees(text("not_connect_internet_content")));

    // This answer arrives without an error but is not what the service would send, as happens
    // behind a hotel's sign-in page. It must count as no connection.
    player.server().answerNext("get-bid", "<html>Welcome to the hotel's network</html>");
    retry(player);
    EXPECT_TRUE(player.sees(text("not_connect_internet_content")));

    player.server().holdNext("get-bid");
    // With the second timeout at 1 millisecond the held answer cannot come in time. The loop below
    // steps frames until the request has been given up.
    engine::http::setTimeouts(std::chrono::seconds(8), std::chrono::milliseconds(1));
    retry(player);
    while (engine::http::pendingCount() > 0) {
        player.stepFrame();
    }
    EXPECT_TRUE(player.sees(text("not_connect_internet_content")));

    // Back to 8 seconds before the next retry, which would otherwise time out like the last one.
    engine::http::setTimeouts(std::chrono::seconds(8), std::chrono::seconds(8));
    player.server().releaseHeld();
    retry(player);
    // A request that timed out before it arrived has left its hold to this one.
    player.server().releaseHeld();
    player.waitForScene<GMLoginScene>();
    EXPECT_TRUE(isFullMode());
}

TEST(Loading, AnAnswerOtherThanOkIsLoggedWithItsStatusAndTheAddressAsked) {
    Player player;
    // With no routes, it answers everything with 404, as a service at a wrong address would.
    engine::test::WebServer elsewhere;
    elsewhere.start();
    const std::string webHost = std::exchange(serverConfig().webHost, elsewhere.url(""));
    player.launch();
    player.waitFor(text("not_connect_internet_content"));
    // Cut after the command's name: the rest of a query may hold what the log must not.
    EXPECT_THAT(player.log(), HasSubstr("HTTP 404 from " + elsewhere.url("/acs?command=get-bid\n")));

    serverConfig().webHost = webHost;
    // Now the service itself answers, with 503, so the log must name the restored address instead
    // of the other server's.
    player.server().failNext("get-bid");
    retry(player);
    EXPECT_TRUE(player.sees(text("not_connect_internet_content")));
    EXPECT_THAT(player.log(), HasSubstr("HTTP 503 from " + webHost + "/acs?command=get-bid\n"));

    retry(player);
    player.waitForScene<GMLoginScene>();
}

TEST(Loading, ADownloadSucceedsAtTheFifthAttempt) {
    Player player;
    // Four failures leave the fifth attempt to succeed, and that is the last one made.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        player.server().failNext(kPackTexture);
    }
    launchToLogin(player);
    EXPECT_TRUE(isFullMode());
}

TEST(Loading, ADownloadThatKeepsFailingLeavesTheBasicModeEvenWithHalfAPackOnDisk) {
    Player player;
    const auto pack = player.home().dataFolder() / "ResourceEx";
    std::filesystem::create_directories(pack);
    // Only the plist is put on disk, without its texture, so the folder exists but must not be
    // taken for a usable pack.
    engine::files::write(pack / "data.plist", engine::files::read("pack/data.plist").value());
    // Six failures are one more than the attempts made, so not one of them can succeed, and the
    // count of five below shows where the update stops.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        player.server().failNext(kPackTexture);
    }
    launchToLogin(player);
    EXPECT_THAT(player.requests(kPackTexture), SizeIs(5));
    EXPECT_FALSE(isFullMode());
}

TEST(Loading, TheUpdateIsHeardNoMoreAfterItsFirstEnd) {
    // An archive that cannot be unpacked ends the step, and would then be reported as a failed update.
    constexpr auto kHashOfJunk = "ef875a1705a5fdac206be996f4dc1f726ea6b68861eb741c37def7277f179e37";
    Player player;
    // The size of 4 and the hash are those of the body served below, so the download is accepted
    // and the failure comes only when it is unpacked. A single request for the archive shows that
    // it is not fetched again.
    player.server().answerNext("/pack/project.manifest",
                               fmt::format(R"({{"version": "2", "packageUrl": "{}/pack/", "assets":
        {{"more.zip": {{"sha256": "{}", "size": 4, "compressed": true}}}}}})",
                                           player.sandbox().webHost(), kHashOfJunk));
    player.server().answerNext("/pack/more.zip", "junk");
    launchToLogin(player);
    EXPECT_THAT(player.log(), AllOf(HasSubstr("Cannot unpack"), Not(HasSubstr("Update failed"))));
    EXPECT_THAT(player.requests("/pack/more.zip"), SizeIs(1));
}

TEST(Loading, TheUpdateEndsWithTheScene) {
    Player player;
    player.server().holdNext("prkyadre");
    player.launch();
    player.server().releaseHeld();
    // Steps frames without advancing the time until the gate has answered and the updater is at
    // work, so that the scene is left at just that moment.
    while (engine::http::pendingCount() > 0 && engine::ResourceUpdater::pendingCount() == 0) {
        engine::stage().step(0);
    }
    ASSERT_EQ(engine::ResourceUpdater::pendingCount(), 1);
    player.open<GMBaseScene>();
    // Five seconds give an update that had outlived its scene the time to ask for the texture.
    player.advance(5);
    EXPECT_THAT(player.requests(kPackTexture), IsEmpty());
    EXPECT_FALSE(isFullMode());
}

TEST(Loading, ABrokenSheetIsNamedAndHoldsTheLoginBackUntilItLoads) {
    Player player;
    // The provided file takes the place of the shipped sheet. Once it is removed below, the retry
    // finds the good one again.
    player.home().provide(kPathRes, "broken");
    player.launch();
    player.advance(5);
    EXPECT_TRUE(player.sees("Couldn't load texture : res.plist"));
    // The bar is full although a sheet is missing, so a full bar alone must not lead on to the
    // login.
    EXPECT_TRUE(player.sees("100 %"));

    std::filesystem::remove(player.home().configFolder() / kPathRes);
    retry(player);
    player.waitForScene<GMLoginScene>(1);
}

}  // namespace
}  // namespace vedo::test
