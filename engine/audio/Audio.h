#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The sound player. Without a sound device it runs silent: files are still loaded, and each sound lasts
/// its length in the time that advance counts. Main thread only.
namespace engine::audio {

using SoundId = int;
using FinishHandler = std::function<void(SoundId sound, const std::string& file)>;

enum class Repeat { Once, Forever };

/// Starts a file found through the search folders. A missing or corrupt one is logged and gives nothing.
std::optional<SoundId> play(const std::string& file, Repeat repeat = Repeat::Once, float volume = 1);

/// Called from advance once the sound has played to its end, with `file` as it was given to play.
void onFinished(SoundId sound, FinishHandler handler);

/// Hold and release the sounds that are playing now.
void pauseAll();
void resumeAll();

/// The stage calls this every frame.
void advance(float seconds);

/// Leaves the sound device alone from now on, and keeps a record of what is played.
void runHeadless();
/// The files played headless since the last call, in order.
std::vector<std::string> takePlayed();

/// Stops every sound without calling back, and closes the device.
void shutdown();

}  // namespace engine::audio
