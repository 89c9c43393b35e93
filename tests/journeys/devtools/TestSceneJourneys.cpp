/*
 * Tests GMTest: its chain of sounds, its asset update and its byte encoding. The update tests
 * provide a local manifest that points at the sandbox's web host, start the update, and judge it
 * by the log, the requests made and what reached the writable folder. startHeldUpdate stops the
 * update in mid-download, so that a test can choose what happens before the rest arrives.
 */
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <numeric>
#include <thread>

#include "devtools/GMTest.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/Journey.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

constexpr auto kPackFile = "/pack/zudeviz.plist";

GMTest& openWithManifest(Player& player) {
    // The doubled braces are literal ones to fmt, and {0} is filled in three times, so the package
    // and both remote files share the /pack/ address. Version 0 with no assets leaves the whole
    // pack still to be fetched.
    player.home().provide("test.manifest",
                          fmt::format(R"({{"version": "0", "packageUrl": "{0}", "assets": {{}},
        "remoteManifestUrl": "{0}project.manifest", "remoteVersionUrl": "{0}version.manifest"}})",
                                      player.sandbox().webHost() + "/pack/"));
    auto& scene = player.open<GMTest>();
    scene.setUpResEx("test.manifest");
    return scene;
}

bool isUpdated() {
    return engine::files::exists(engine::files::writableFolder() + "ResourceEx/zudeviz.plist");
}

TEST(TestScene, StartsTheSoundChainAgainAndPlaysItOut) {
    Player player;
    player.open<GMTest>();
    const auto sound = [](int code) -> testing::Matcher<std::string> {
        return testing::EndsWith(fmt::format("end_{}.mp3", code));
    };
    EXPECT_THAT(engine::audio::takePlayed(), ElementsAre(sound(1)));
    player.advance(2.6);
    // The result is dropped so that the list checked next holds only the sounds started from here
    // on.
    engine::audio::takePlayed();
    player.advance(15);
    EXPECT_THAT(engine::audio::takePlayed(), ElementsAre(sound(1), sound(2), sound(3), sound(4), sound(5)));
}

TEST(TestScene, SkipsTheUpdateWithoutAManagerAndGivesUpAtTheFifthFailure) {
    Player player;
    // setUpResEx has not been called, so there is no manager and the update is skipped.
    player.open<GMTest>().startResEx();
    EXPECT_THAT(player.log(), HasSubstr("Fail to update assets, step skipped."));

    // The first update uses up five failures and gives up. The four that remain make the second
    // one succeed at its fifth and last attempt.
    for (int n = 0; n < 5 + 4; ++n) {
        player.server().failNext(kPackFile);
    }
    openWithManifest(player).startResEx();
    player.settle();
    EXPECT_THAT(player.log(), HasSubstr("Reach maximum fail count"));
    EXPECT_THAT(player.requests(kPackFile), SizeIs(5));
    EXPECT_FALSE(isUpdated());

    openWithManifest(player).startResEx();
    player.settle();
    EXPECT_THAT(player.log(), HasSubstr("Update finished."));
    EXPECT_TRUE(isUpdated());
}

/// Starts the update and lets it run until the sandbox holds its download of the pack's plist. Settling
/// would wait for the update's end, so the frames are stepped here.
GMTest& startHeldUpdate(Player& player) {
    player.server().holdNext(kPackFile);
    GMTest& scene = openWithManifest(player);
    scene.startResEx();
    // The deadline ends the loop if the request never comes, so the check below fails with its
    // message and the test does not hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (player.sandbox().traffic().webRequestsHeld == 0 && std::chrono::steady_clock::now() < deadline) {
        engine::stage().step(0);
        std::this_thread::yield();
    }
    EXPECT_EQ(player.sandbox().traffic().webRequestsHeld, 1) << "the update never asked for " << kPackFile;
    return scene;
}

TEST(TestScene, TheUpdateEndsWithTheScene) {
    Player player;
    // Kept, so that only the leaving can end the update.
    const engine::Ref<GMTest> left(&startHeldUpdate(player));
    GMCommon::replaceScene(left.get(), engine::create<GMBaseScene>());
    player.stepFrame();
    ASSERT_FALSE(player.isOn<GMTest>());

    // Only what is logged after this point is searched, so progress reported before the scene was
    // left does not count.
    const std::size_t before = player.log().size();
    player.server().releaseHeld();
    player.advance(1);
    EXPECT_THAT(player.log().substr(before), AllOf(Not(HasSubstr("Percent")), Not(HasSubstr("Update"))));
    EXPECT_FALSE(std::filesystem::exists(engine::files::writableFolder() + "ResourceEx"));
}

// The counterpart of the test before: the same held download does report progress when the scene
// stays, which shows that the silence there comes from the leaving.
TEST(TestScene, TheSameUpdateFinishesWhileTheSceneStays) {
    Player player;
    startHeldUpdate(player);
    const std::size_t before = player.log().size();
    player.server().releaseHeld();
    player.advance(1);
    EXPECT_THAT(player.log().substr(before), AllOf(HasSubstr("Percent"), HasSubstr("Update finished.")));
    EXPECT_TRUE(isUpdated());
}

TEST(TestScene, BytesComeBackAsTheyWere) {
    const auto key = GMTest::stringToVecChar("ab");
    // Holds each value from 0 to 255 once, so a zero byte within the data is covered as well.
    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), std::uint8_t{0});
    const auto data = GMTest::stringToVecChar(everyByte);
    const auto encoded = GMTest::encode(key, data);
    EXPECT_NE(encoded, data);
    // The key repeats over the data: it has two bytes, so index 2 falls on 'a' again.
    EXPECT_EQ(encoded[2], GMTest::writeKey('a', data[2]));
    EXPECT_EQ(encoded.back(), '\0');
    EXPECT_EQ(GMTest::decode(key, encoded), data);
    EXPECT_EQ(GMTest::encode(GMTest::stringToVecChar(""), data), data);

    Player player;
    player.home().provide("res_config/string_vi.xml",
                          "<plist><dict><key></key><string>Ù rồi</string></dict></plist>");
    player.open<GMTest>().testDecodeByte();
    EXPECT_TRUE(player.sees("Ù rồi"));
    player.allowMissing("No text under the key");
}

}  // namespace
}  // namespace vedo::test
