/*
 * Plays single sounds and loops while the switch is on, and calls out end-of-hand codes in
 * sequence. That sequence is a queue whose front is the code now sounding: when its file finishes,
 * the callback removes it and starts the next.
 */
#include "common/GMAudio.h"

#include "common/Constants.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace vedo {

namespace audio = engine::audio;

// Sound is on until a stored setting says otherwise.
GMAudio::GMAudio() : enabled_(engine::settings::getBool(kSoundOn, true)) {
    sounds_.load("audio/sound_chan/sound.plist");
}

std::optional<audio::SoundId> GMAudio::play(const std::string& file, audio::Repeat repeat) const {
    return enabled_ && !file.empty() ? audio::play(file, repeat) : std::nullopt;
}

std::optional<audio::SoundId> GMAudio::playSound(const std::string& file) const {
    return play(file, audio::Repeat::Once);
}

std::optional<audio::SoundId> GMAudio::playMucsic(const std::string& file) const {
    return play(file, audio::Repeat::Forever);
}

void GMAudio::pauseAll() const {
    if (enabled_) {
        audio::pauseAll();
    }
}

void GMAudio::resumeAll() const {
    if (enabled_) {
        audio::resumeAll();
    }
}

void GMAudio::stopAll() {
    if (enabled_) {
        endGameCodes_.clear();
    }
}

void GMAudio::chan_InGameByCode(int code) const {
    playSound(sounds_.probe(std::to_string(code)));
}

void GMAudio::chan_EndGame(const std::vector<int>& codes) {
    if (enabled_) {
        // Replaces what is left of an earlier sequence.
        endGameCodes_.assign(codes.begin(), codes.end());
        chan_EndGameCallBack();
    }
}

void GMAudio::chan_EndGameCallBack() {
    // Codes without a file, or whose sound does not start, are skipped. The return comes before
    // the pop, so the code being played stays at the front for callbackFinish to compare.
    for (; !endGameCodes_.empty(); endGameCodes_.pop_front()) {
        const std::string file = endGameFile(endGameCodes_.front());
        if (const auto sound = file.empty() ? std::nullopt : audio::play(file)) {
            audio::onFinished(*sound, std::bind_front(&GMAudio::callbackFinish, this));
            return;
        }
    }
}

void GMAudio::callbackFinish(audio::SoundId /*sound*/, const std::string& file) {
    // After stopAll the queue is empty, so the sound that was playing ends the chain. A file that
    // is not the current front, such as one from a replaced sequence, does not advance it.
    if (!endGameCodes_.empty() && file == endGameFile(endGameCodes_.front())) {
        engine::log::debug("play sound success : {}", file);
        endGameCodes_.pop_front();
        chan_EndGameCallBack();
    }
}

std::string GMAudio::endGameFile(int code) const {
    return sounds_.probe("end_" + std::to_string(code));
}

}  // namespace vedo
