/*
 * Shows a spinner and, in the timed forms, treats silence as a lost link. When the time is up, the
 * dialog reports its closing, drops the connection, asks for a new one and removes itself.
 */
#include "ui/dialogs/link/GMDialogWait.h"

#include "net/GMConnection.h"
#include "net/GMReconnectBase.h"
#include "ui/GMBaseScene.h"

namespace vedo {

bool GMDialogWait::init(GMBaseScene* scene) {
    setGMSceneTarget(scene);
    auto* spinner = addSpinner(this, {});
    spinner->startWait();
    spinner->setOpacity(0);
    spinner->run(act::fadeIn(0.5));
    GMCommon::autoScaleNode(this);
    return true;
}

void GMDialogWait::showShort() {
    showUntil(6);
}

void GMDialogWait::showLong() {
    showUntil(30);
}

void GMDialogWait::showWithNoneCallback() {
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogOnOpenNew(this);
    }
    stopActions();
}

void GMDialogWait::showDialogWaitingLogin() {
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogOnOpen(this);
    }
    stopActions();
}

void GMDialogWait::showUntil(double timeout) {
    // Has to come before run, because it stops this node's actions and would take the new timer
    // with them. Showing again therefore restarts the wait: a second showShort after 4 s ends at
    // 10 s, not at 6.
    showWithNoneCallback();
    run(act::after(timeout, [this] {
        callBackOnClose();
        ServerNotResponse();
        removeFromParent();
    }));
}

void GMDialogWait::ServerNotResponse() {
    if (getGMSceneTarget()) {
        GMConnection::getInstance().disconnectToServer();
        GMReconnectBase::getInstance().reconnectToServer();
    }
}

}  // namespace vedo
