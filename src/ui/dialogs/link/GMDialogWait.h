#pragma once

#include "ui/dialogs/GMBaseDialog.h"

namespace vedo {

/// The modal spinner of one wait for the game server; see `GMBaseScene::showDialogWaiting`.
class GMDialogWait : public GMBaseDialog {
public:
    static Ref<GMDialogWait> create(GMBaseScene* scene) { return engine::create<GMDialogWait>(scene); }
    bool init(GMBaseScene* scene);

    void showShort();
    void showLong();
    /// These two never time out; the second also darkens the scene.
    void showWithNoneCallback();
    void showDialogWaitingLogin();

private:
    void showUntil(double timeout);
    void ServerNotResponse();
};

}  // namespace vedo
