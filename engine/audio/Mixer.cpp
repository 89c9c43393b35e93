/*
 * Decodes files through SDL_mixer, keeps each decoded chunk under its file name, and plays chunks
 * on a fixed set of channels. The constructor tries the real device if asked to and otherwise
 * opens SDL's dummy driver; audible_ tells the two apart, and without it play gives no channel. A
 * file must go through load before play.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// 44100 samples for 2 speakers at 2 bytes each make 176400 bytes a second, so a chunk of 88200
// bytes lasts half a second.
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * static_cast<int>(sizeof(Sint16));
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No change of format is allowed, so that a chunk's length tells its duration.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        // Undoes the start, so that the next attempt starts the subsystem afresh and reads the
        // driver hint again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

/// SDL_mixer decodes only while some device is open.
void openDummyDevice() {
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice()) {
        log::error("Sounds cannot be decoded: {}", SDL_GetError());
    }
    // Lets a Mixer made later try the real device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace

Mixer::Mixer(Output output) : audible_(output == Output::Device && openDevice()) {
    if (audible_) {
        return;
    }
    if (output == Output::Device) {
        log::warn("No sound device, so the game is silent: {}", SDL_GetError());
    }
    openDummyDevice();
}

Mixer::~Mixer() {
    // Chunks have to be freed while SDL_mixer is still open; left to the member's own destructor,
    // they would go after it had closed.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<float> Mixer::load(const std::string& file) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) {
        const auto bytes = files::read(file);
        if (!bytes) {
            return std::nullopt;
        }
        // Closed here, since SDL_mixer forgets to when the file is very short.
        const Handle<SDL_RWops, SDL_RWclose> stream(
            SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
        // The chunk holds its own converted samples, so the file's bytes may go when this function
        // returns.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream.get(), SDL_FALSE);
        // A failure is not remembered, so the next load reads and decodes the file again.
        if (chunk == nullptr) {
            log::error("Cannot decode {}: {}", file, SDL_GetError());
            return std::nullopt;
        }
        found = chunks_.emplace(file, chunk).first;
    }
    return static_cast<float>(found->second->alen) / kBytesPerSecond;
}

std::optional<int> Mixer::play(const std::string& file, bool loop, float volume) {
    // -1 searches all channels, and the answer is -1 when all 32 are busy. Picking the channel
    // first lets the volume be set before the sound starts.
    const int channel = audible_ ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) {
        return std::nullopt;
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    // at throws for a file that was never loaded.
    if (Mix_PlayChannel(channel, chunks_.at(file).get(), loop ? -1 : 0) < 0) {
        return std::nullopt;
    }
    return channel;
}

bool Mixer::isPlaying(int channel) const {
    // SDL_mixer counts a paused channel as playing, so a pause does not look like the end.
    return audible_ && Mix_Playing(channel) != 0;
}

void Mixer::setPaused(int channel, bool paused) const {
    if (audible_) {
        (paused ? Mix_Pause : Mix_Resume)(channel);
    }
}

}  // namespace engine::audio
