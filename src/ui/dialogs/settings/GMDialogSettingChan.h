#pragma once

#include <functional>

#include "ui/dialogs/settings/GMDialogSetting.h"

namespace vedo {

/// The table's settings. A tick is pending until OK; the two game modes then still await the server.
class GMDialogSettingChan : public GMDialogSetting {
public:
    using AutoReadyCallback = std::function<void(bool)>;

    static Ref<GMDialogSettingChan> create(GMBaseScene* scene) {
        return engine::create<GMDialogSettingChan>(scene);
    }
    bool init(GMBaseScene* scene);

    bool getQuickTime() const { return quickTime_.current; }
    void setQuickTime(bool on) { quickTime_.current = on; }
    bool getMode4_11() const { return mode411_.current; }
    void setMode4_11(bool on) { mode411_.current = on; }
    bool getAutoReady() const { return autoReady_.current; }
    bool getSoundOn() const { return sound_.current; }

    /// Hears the new choice when OK changes it.
    AutoReadyCallback getCallbackAutoReady() const { return onAutoReady_; }
    void setCallbackAutoReady(AutoReadyCallback callback) { onAutoReady_ = std::move(callback); }

    /// Discards the pending ticks.
    void refreshData();
    /// Also locks the rows that the player may not change.
    void refreshUI(bool mayChangeMode);

private:
    struct Switch {
        GMCheckBoxFrame* box = nullptr;
        bool current = false;

        bool pending() const { return box->isChecked(); }
        bool isChanged() const { return pending() != current; }
        void setLocked(bool locked) const;
    };

    void callbackOnclickOk();
    void requestGameMode();

    Switch mode411_;
    Switch quickTime_;
    Switch autoReady_;
    Switch sound_;
    AutoReadyCallback onAutoReady_;
};

}  // namespace vedo
