#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "common/TextTable.h"
#include "engine/audio/Audio.h"

namespace vedo {

/// Every sound of the client, behind one switch.
class GMAudio : public Singleton<GMAudio> {
public:
    GMAudio();

    bool getEnableAudio() const { return enabled_; }
    /// Does not store the choice; the settings dialogs do.
    void setEnableAudio(bool enabled) { enabled_ = enabled; }

    std::optional<engine::audio::SoundId> playSound(const std::string& file) const;
    /// Loops.
    std::optional<engine::audio::SoundId> playMucsic(const std::string& file) const;
    void pauseAll() const;
    void resumeAll() const;
    /// Ends the chain of `chan_EndGame` after the sound that is playing.
    void stopAll();

    void buttonClick() const { playSound("audio/sound_ogg/click.mp3"); }
    void clickUserInGame() const { buttonClick(); }
    void userJoinTable() const { playSound("audio/sound_ogg/vaoban.mp3"); }
    void userLeaveTable() const { playSound("audio/sound_ogg/thoatban.mp3"); }
    void addMoney() const { playSound("audio/sound_ogg/add_money.mp3"); }
    void subMoney() const { playSound("audio/sound_ogg/sub_money.mp3"); }
    void showPopUp() const { playSound("audio/sound_ogg/show_popup.mp3"); }
    void showPopUpExtend() const { showPopUp(); }
    void showToast() const { playSound("audio/sound_ogg/toast.mp3"); }
    /// Dealing.
    void chiabai() const { playSound("audio/sound_ogg/chia_bai.mp3"); }
    /// A drawn hand (hoà cả làng).
    void hoacalang() const { playSound("audio/sound_ogg/chan_hoa.mp3"); }

    // These moments are silent.
    void closePopUp() const {}
    void closePopUpExtend() const {}
    void repaceScene() const {}

    /// The call that the server names with a table event; not every code has one.
    void chan_InGameByCode(int code) const;
    /// Calls out the scoring combinations, one after the other.
    void chan_EndGame(const std::vector<int>& codes);

private:
    std::optional<engine::audio::SoundId> play(const std::string& file, engine::audio::Repeat repeat) const;
    void chan_EndGameCallBack();
    void callbackFinish(engine::audio::SoundId sound, const std::string& file);
    std::string endGameFile(int code) const;

    TextTable sounds_;
    std::deque<int> endGameCodes_;
    bool enabled_;
};

}  // namespace vedo
