/*
 * Serves as the current screen in tests: its update advances the connection and then has queued
 * responses dispatched to it, and requests to show something become short texts. Events and
 * display calls go into separate lists, so order is kept within a list but not between the two.
 * Tests steer it through loginEnded and onReconnect.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "net/GMConnection.h"
#include "net/GMExtensionResponse.h"
#include "net/RunningScreen.h"

namespace vedo::test {

/// A scene that pumps the link as the real ones do, and only notes what it is asked to show.
class RecordingScreen : public engine::Scene, public RunningScreen {
public:
    RecordingScreen() { setUpdating(true); }

    void callGMEvent(const std::string& name, const GMJsonMessage& message) override {
        events.push_back(name);
        // Overwritten by the next event; earlier ones leave just their names.
        lastMessage = message;
    }
    bool getSocketEXPIRE() const override { return loginEnded; }
    void reConnectToServer() override {
        // Noted before the hook runs, so whatever the hook causes is listed behind it.
        calls.emplace_back("reconnect");
        onReconnect();
    }
    void showDialogWaiting() override { calls.emplace_back("spinner"); }
    void showDialogWaiting_Long() override { calls.emplace_back("long spinner"); }
    void showDialogWaitingReconnect() override { calls.emplace_back("overlay"); }
    void showDialogDisconnect() override { calls.emplace_back("disconnect box"); }
    void forceCloseAllDialog() override { calls.emplace_back("close dialogs"); }
    void shadow_appearanceExtend() override { calls.emplace_back("dim"); }
    void showGMToast(const std::string& text, float /*seconds*/) override {
        calls.push_back("toast " + text);
    }
    void showProgramToast(const std::string& text) override { calls.push_back("program toast " + text); }

    std::vector<std::string> events;
    GMJsonMessage lastMessage;
    std::vector<std::string> calls;
    bool loginEnded = false;
    std::function<void()> onReconnect = [] {};

private:
    void update(float dt) override {
        // Comes before onProcess, so a message queued here need not wait for the next frame.
        GMConnection::getInstance().updateEvent(dt);
        GMExtensionResponse::getInstance().onProcess(this);
    }
};

}  // namespace vedo::test
