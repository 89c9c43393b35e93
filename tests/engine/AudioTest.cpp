/*
 * Checks when sounds report their end, with time simulated by audio::advance() where there is no
 * device and kept by the device where there is one. The fixture's play() hooks a callback to each
 * sound it starts, and the names of those that ended gather in finished.
 */
#include "ServiceTest.h"
#include "engine/audio/Audio.h"
#include "support/SilentWave.h"

namespace engine::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public ServiceTest {
protected:
    AudioTest() {
        home.provide("second.wav", silentWave(1));
        home.provide("blip.wav", silentWave(0.02F));
    }

    void play(const std::string& file, audio::Repeat repeat = audio::Repeat::Once) {
        audio::onFinished(audio::play(file, repeat).value(),
                          [this](audio::SoundId, const std::string& name) { finished.push_back(name); });
    }

    std::vector<std::string> finished;
};

TEST_F(AudioTest, WithoutADeviceSoundsLastTheirLengthInSimulatedTime) {
    play("second.wav");
    play("blip.wav", audio::Repeat::Forever);
    EXPECT_THAT(complaints, HasSubstr("No sound device"));

    audio::advance(0.9F);
    audio::pauseAll();
    audio::advance(5);
    audio::resumeAll();
    // The pause swallowed five seconds, so the sound stands at 0.95 s here and passes its one
    // second with the next 0.1.
    audio::advance(0.05F);
    EXPECT_THAT(finished, ElementsAre());
    audio::advance(0.1F);
    // More time may neither report the ended sound again nor end the one that repeats forever.
    audio::advance(5);
    EXPECT_THAT(finished, ElementsAre("second.wav"));
}

TEST_F(AudioTest, OnADeviceSoundsFinishWhenTheDeviceHasPlayedThem) {
    home.setVariable("SDL_AUDIODRIVER", "dummy");
    for (int round = 0; round < 3; ++round) {
        play("blip.wav");
        play("blip.wav", audio::Repeat::Forever);
    }
    runUntil([this] {
        // Advancing by zero adds no simulated time, so an end can come only from the device's own
        // playing.
        audio::advance(0);
        return finished.size() == 3;
    });
    EXPECT_EQ(complaints, "");
}

TEST_F(AudioTest, HeadlessItRecordsChainsAndRefusesBadFiles) {
    audio::runHeadless();
    home.provide("corrupt.mp3", "junk");
    EXPECT_FALSE(audio::play("missing.mp3"));
    EXPECT_FALSE(audio::play("corrupt.mp3"));
    EXPECT_THAT(complaints, testing::AllOf(HasSubstr("missing.mp3"), HasSubstr("corrupt.mp3")));

    audio::onFinished(audio::play("blip.wav").value(), [this](auto, const auto&) { play("second.wav"); });
    audio::advance(10);
    EXPECT_THAT(audio::takePlayed(), ElementsAre("blip.wav", "second.wav"));
    // The second sound lasts one second but was started within this advance, and gets none of its
    // ten seconds.
    EXPECT_THAT(finished, ElementsAre());
}

}  // namespace
}  // namespace engine::test
