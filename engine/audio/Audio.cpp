/*
 * Keeps a record of each sound under a rising id and leaves the playing to the Mixer. play adds a
 * record; advance counts down the time, takes out the records that have ended and calls their
 * handlers. All of it shares one Player, whose mixer is made when it is first needed, and again
 * after a shutdown.
 */
#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/audio/Mixer.h"

namespace engine::audio {
namespace {

struct Sound {
    std::string file;
    Repeat repeat = Repeat::Once;
    /// A sound without a channel is silent, and ends when its time has run out.
    std::optional<int> channel{};
    // Counts down for every sound that is not paused, but decides the end only of one without a
    // channel.
    float secondsLeft = 0;
    bool paused = false;
    FinishHandler onFinished{};
};

struct Player {
    std::unique_ptr<Mixer> mixer;
    std::map<SoundId, Sound> sounds;
    SoundId lastId = 0;
    bool headless = false;
    std::vector<std::string> played;
};

Player& player() {
    static Player instance;
    return instance;
}

Mixer& mixer() {
    // The output is chosen when the mixer is made, so a later change of headless needs the old
    // mixer dropped first.
    if (!player().mixer) {
        player().mixer =
            std::make_unique<Mixer>(player().headless ? Mixer::Output::None : Mixer::Output::Device);
    }
    return *player().mixer;
}

void setPaused(bool paused) {
    for (auto& [id, sound] : player().sounds) {
        // The flag is kept here as well, because it alone stops the clock of a sound without a
        // channel.
        sound.paused = paused;
        if (sound.channel) {
            mixer().setPaused(*sound.channel, paused);
        }
    }
}

// With a channel the mixer knows the end; without one the clock does, and a looping sound then
// never ends by itself.
bool hasEnded(const Sound& sound) {
    return sound.channel ? !mixer().isPlaying(*sound.channel)
                         : sound.repeat == Repeat::Once && sound.secondsLeft <= 0;
}

}  // namespace

std::optional<SoundId> play(const std::string& file, Repeat repeat, float volume) {
    const auto seconds = mixer().load(file);
    if (!seconds) {
        return std::nullopt;
    }
    Player& self = player();
    const auto channel = mixer().play(file, repeat == Repeat::Forever, volume);
    for (auto& [id, sound] : self.sounds) {
        // The channel was free again, so its last sound ended since the last frame.
        if (channel && sound.channel == channel) {
            // Otherwise the old record would follow the new sound on its channel and report its
            // end too late. Without channel or time left, it ends at the next advance instead.
            sound.channel.reset();
            sound.secondsLeft = 0;
        }
    }
    // Ids are not reused, even after a shutdown, so an old id finds no record rather than another
    // sound's.
    self.sounds.emplace(++self.lastId, Sound{file, repeat, channel, *seconds});
    if (self.headless) {
        self.played.push_back(file);
    }
    return self.lastId;
}

void onFinished(SoundId sound, FinishHandler handler) {
    // A sound that has already been taken out is ignored, and its handler is dropped uncalled.
    if (const auto found = player().sounds.find(sound); found != player().sounds.end()) {
        found->second.onFinished = std::move(handler);
    }
}

void pauseAll() {
    setPaused(true);
}

void resumeAll() {
    setPaused(false);
}

void advance(float seconds) {
    std::vector<SoundId> ended;
    for (auto& [id, sound] : player().sounds) {
        if (!sound.paused) {
            sound.secondsLeft -= seconds;
            if (hasEnded(sound)) {
                ended.push_back(id);
            }
        }
    }
    // Apart from the walk above, because a handler may start and stop sounds.
    for (const SoundId id : ended) {
        // Taken out before the call, so the handler may change the map while the record stays
        // valid. If an earlier handler has removed this id, by a shutdown for example, the entry
        // is empty and is skipped.
        if (const auto entry = player().sounds.extract(id); entry && entry.mapped().onFinished) {
            entry.mapped().onFinished(id, entry.mapped().file);
        }
    }
}

void runHeadless() {
    // Only the first call shuts down, so a repeated one does not cut off sounds.
    if (!std::exchange(player().headless, true)) {
        shutdown();
    }
}

std::vector<std::string> takePlayed() {
    return std::exchange(player().played, {});
}

void shutdown() {
    // The exchange empties the map before the old records are destroyed, so whatever a handler's
    // captures do as they go finds no half-cleared map.
    std::exchange(player().sounds, {});
    player().mixer.reset();
}

}  // namespace engine::audio
