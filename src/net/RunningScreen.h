#pragma once

#include <string>

#include "net/GMJsonMessage.h"

namespace vedo {

/// What the link and the common services ask of the screen on show. Every scene implements it.
class RunningScreen {
public:
    /// The stage's running scene, or null.
    static RunningScreen* current();

    virtual void callGMEvent(const std::string& name, const GMJsonMessage& message) = 0;

    /// True once the login has ended: kicked, logged in elsewhere or idle.
    virtual bool getSocketEXPIRE() const = 0;
    virtual void reConnectToServer() = 0;

    virtual void showDialogWaiting() = 0;
    virtual void showDialogWaiting_Long() = 0;
    virtual void showDialogWaitingReconnect() = 0;
    virtual void showDialogDisconnect() = 0;
    virtual void forceCloseAllDialog() = 0;
    virtual void shadow_appearanceExtend() = 0;

    virtual void showGMToast(const std::string& text, float seconds) = 0;
    /// Shows the toast of `GMEngine::displayMessage`, which plays the sound itself.
    virtual void showProgramToast(const std::string& text) = 0;

protected:
    virtual ~RunningScreen() = default;
};

}  // namespace vedo
