#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <string>

#include "engine/io/Handle.h"

namespace engine::audio {

/// The sound device and the decoded files. There is one at a time.
class Mixer {
public:
    enum class Output { Device, None };

    /// Falls back to no output when there is no device.
    explicit Mixer(Output output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Decodes the file, once, and tells how many seconds it lasts. A failure is logged.
    std::optional<float> load(const std::string& file);

    /// The channel on which a loaded file now sounds; none without a device or a free channel.
    std::optional<int> play(const std::string& file, bool loop, float volume);
    bool isPlaying(int channel) const;
    void setPaused(int channel, bool paused) const;

private:
    bool audible_ = false;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace engine::audio
