#include "common/Constants.h"
#include "common/GMAudio.h"
#include "engine/io/Settings.h"
#include "support/ServicesTest.h"
#include "support/SilentWave.h"

namespace vedo::test {
namespace {

using engine::audio::takePlayed;
using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public ServicesTest {
protected:
    Sound() {
        provideTable("audio/sound_chan/sound.plist", {{"7", "a.wav"},
                                                      {"end_1", "a.wav"},
                                                      {"end_2", "b.wav"},
                                                      {"end_3", "gone.wav"},
                                                      {"end_4", "c.wav"}});
        for (const char* file : {"a.wav", "b.wav", "c.wav"}) {
            home.provide(file, engine::test::silentWave(1));
        }
    }

    std::vector<std::string> playedAfter(float seconds) {
        stage.step(seconds);
        return takePlayed();
    }
};

TEST_F(Sound, TheEndOfAHandIsCalledOutInTurnSkippingWhatCannotPlay) {
    auto& audio = GMAudio::getInstance();
    audio.chan_EndGame({9, 1, 3, 2, 4});
    EXPECT_THAT(playedAfter(0.5F), ElementsAre("a.wav"));
    EXPECT_THAT(playedAfter(0.6F), ElementsAre("b.wav"));

    // The end of the old chain's sound must not hurry the new chain on.
    stage.step(0.5F);
    audio.chan_EndGame({4, 1, 2});
    EXPECT_THAT(playedAfter(0.6F), ElementsAre("c.wav"));
    EXPECT_THAT(playedAfter(0.6F), ElementsAre("a.wav"));
    audio.stopAll();
    EXPECT_THAT(playedAfter(5), IsEmpty());
}

TEST_F(Sound, TheStoredSwitchSilencesEverything) {
    engine::settings::setBool(kSoundOn, false);
    auto& audio = GMAudio::getInstance();
    audio.buttonClick();
    audio.chan_InGameByCode(7);
    audio.chan_EndGame({1});
    EXPECT_THAT(takePlayed(), IsEmpty());

    audio.setEnableAudio(true);
    audio.chan_InGameByCode(7);
    audio.chan_InGameByCode(8);
    EXPECT_THAT(takePlayed(), ElementsAre("a.wav"));
    EXPECT_THAT(logged(), testing::Not(testing::HasSubstr("ERROR")));
}

}  // namespace
}  // namespace vedo::test
