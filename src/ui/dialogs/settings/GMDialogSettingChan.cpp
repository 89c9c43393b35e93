/*
 * Keeps a settled value beside each check box and, on OK, acts on the differences between the two.
 * Sound and auto-ready are settled here and saved. The game modes are only requested, and their
 * settled values change through setMode4_11 and setQuickTime.
 */
#include "ui/dialogs/settings/GMDialogSettingChan.h"

#include "common/GMAudio.h"
#include "engine/io/Settings.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"

namespace vedo {
namespace {

/// Later states of a room belong to a running hand.
constexpr int kLastWaitingState = 2;

bool atTournamentTable() {
    return myData().zoneGroup == kLobbyZoneGDau;
}

}  // namespace

void GMDialogSettingChan::Switch::setLocked(bool locked) const {
    box->setTouchable(!locked);
    box->setOpacity(locked ? 150 : 255);
}

bool GMDialogSettingChan::init(GMBaseScene* scene) {
    initUI(scene);
    // Only the settled values are filled in here, and the boxes stay unticked until refreshData or
    // refreshUI copies them over. One of these has to run before OK, or a stored true would be
    // read as a wish to switch off.
    mode411_ = {addItem("chan_set_ingame_4_11", {105, 285})};
    quickTime_ = {addItem("chan_set_ingame_nhanh", {105, 235})};
    autoReady_ = {addItem("chan_set_ingame_ready", {105, 185}), engine::settings::getBool(kbAutoReady)};
    sound_ = {addItem("chan_set_ingame_soundon", {105, 135}), GMAudio::getInstance().getEnableAudio()};
    setCallBackOnConfirm([this] { callbackOnclickOk(); });
    return true;
}

void GMDialogSettingChan::refreshData() {
    if (atTournamentTable()) {
        autoReady_.current = true;
    }
    for (const Switch* row : {&mode411_, &quickTime_, &autoReady_, &sound_}) {
        row->box->setChecked(row->current);
    }
}

void GMDialogSettingChan::refreshUI(bool mayChangeMode) {
    const bool tournament = atTournamentTable();
    mode411_.setLocked(tournament || !mayChangeMode);
    quickTime_.setLocked(tournament || !mayChangeMode);
    if (tournament) {
        autoReady_.setLocked(true);
    }
    refreshData();
}

void GMDialogSettingChan::callbackOnclickOk() {
    // Read first: the callback may refresh this panel.
    const bool autoReady = autoReady_.pending();
    const bool sound = sound_.pending();

    // The callback runs before current is updated, so getAutoReady still returns the old choice
    // inside it.
    if (onAutoReady_ && autoReady_.isChanged()) {
        onAutoReady_(autoReady);
    }
    // The modes' current values stay as they are, so the next refreshData takes back ticks that
    // have not been confirmed through the setters.
    if (mode411_.isChanged() || quickTime_.isChanged()) {
        requestGameMode();
    }
    autoReady_.current = autoReady;
    sound_.current = sound;
    GMAudio::getInstance().setEnableAudio(sound);
    engine::settings::setBool(kSoundOn, sound);
    // A tournament forces auto-ready, which is not the player's choice.
    if (!atTournamentTable()) {
        engine::settings::setBool(kbAutoReady, autoReady);
    }
    engine::settings::flush();
}

void GMDialogSettingChan::requestGameMode() {
    const auto& room = currentRoom();
    // In a later state nothing is sent, and the player sees a toast instead.
    if (room.gameState <= kLastWaitingState) {
        // Both modes go out together even if one has changed, with 2 for on and 1 for off: a
        // ticked 4-11 beside an unticked quick time sends 2 and 1.
        GMSendData::getInstance().setGameMode(room.roomId, mode411_.pending() ? 2 : 1,
                                              quickTime_.pending() ? 2 : 1);
    } else if (auto* host = getGMSceneTarget()) {
        host->showGMToast(text("chan_setting_gamemode_error"), 2);
    }
}

}  // namespace vedo
