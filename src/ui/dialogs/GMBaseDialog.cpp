/*
 * Opens and closes a popup. Opening tells the host scene first and then plays the animation and
 * sound; closing plays them first and tells the scene when the hide time is over. `closing_` is
 * set in between, and bars a second close.
 */
#include "ui/dialogs/GMBaseDialog.h"

#include "common/GMAudio.h"
#include "ui/GMBaseScene.h"

namespace vedo {
namespace {

// Marks the delayed report, so that `popIn` can cancel it by itself.
constexpr int kReportTag = 1;

}  // namespace

void GMBaseDialog::setGMSceneTarget(GMBaseScene* scene) {
    host_ = scene;
}

void GMBaseDialog::show() {
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogOnOpen(this);
    }
    popIn();
    GMAudio::getInstance().showPopUp();
}

void GMBaseDialog::showNotClosedByOthers() {
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogOnOpen();
    }
    popIn();
    GMAudio::getInstance().showPopUp();
}

void GMBaseDialog::forceCloseWithCallBack() {
    GMAudio::getInstance().closePopUp();
    popOut([this] { removeFromParent(); });
}

void GMBaseDialog::callBackOnClose() {
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogOnClose();
    }
}

void GMBaseDialog::popIn() {
    // Without this, a dialog reopened while it shrinks would still be reported as closed, and
    // perhaps removed.
    stopActions(kReportTag);
    setClosing(false);
    GMCommon::createActionShowPopup(this, kDialogTimeShow);
}

void GMBaseDialog::popOut(Callback onHidden) {
    if (closing_) {
        return;
    }
    setClosing(true);
    GMCommon::createActionHiddenPopup(this, kDialogTimeHiden);
    const auto report = [this, onHidden = std::move(onHidden)] {
        setClosing(false);
        // Comes before `onHidden`, which may remove the dialog.
        callBackOnClose();
        if (onHidden) {
            onHidden();
        }
    };
    run(act::after(kDialogTimeHiden, report), kReportTag);
}

void GMBaseDialog::setClosing(bool closing) {
    closing_ = closing;
    setEnabled(!closing);
}

}  // namespace vedo
