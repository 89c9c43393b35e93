/*
 * Runs the cover that is up during a reconnect. Show builds the contents on first use and starts a
 * single chain of timed actions, which holds the whole retry schedule. The chain runs to its end
 * unless Close or another Show cuts it short.
 */
#include "ui/dialogs/link/GMDialogWaitReconnect.h"

#include "net/GMConnection.h"
#include "net/GMReconnectBase.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"

namespace vedo {
namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

GMDialogWaitReconnect::GMDialogWaitReconnect() {
    coverScreen(this, 200);
    setVisible(false);
}

void GMDialogWaitReconnect::build() {
    auto* content = addNode(this, kScreenCentre);
    GMCommon::autoScaleNode(content);
    spinner_ = addSpinner(content, {});
    const Vec2 noticeAt{0, -150};
    auto* notice = addLabel(content, text("reconnect_base_mess"),
                            {.size = 34, .align = engine::Align::Centre}, noticeAt, 1);
    // The label is made first because the toast is sized from it: a text of 300 by 40 gets a box
    // of 360 by 70.
    addBox(content, {kKeyRes, "toast.png"}, notice->size() + Size{60, 30}, noticeAt)->setOpacity(220);
}

void GMDialogWaitReconnect::Show() {
    // Not built with the scene, because the first scene exists before any sheet is loaded.
    if (!spinner_) {
        build();
    }
    setVisible(true);
    spinner_->startWait();
    // Drops the chain of an earlier Show, which would otherwise run beside the new one and give up
    // too early.
    stopActions();
    // Close comes first, so the cover is hidden before the disconnect dialog appears.
    const auto giveUp = [this] {
        Close();
        ServerNotResponse();
    };
    // Each delay counts from the end of the step before, so a kRetrySeconds of 5 would put the
    // steps at 5, 10 and 15 s. Show itself sends no request.
    run(act::sequence(act::after(kRetrySeconds, callNewConnect), act::after(kRetrySeconds, callNewConnect),
                      act::after(kRetrySeconds, giveUp)));
}

void GMDialogWaitReconnect::Close() {
    setVisible(false);
    stopActions();
    // Close may be called before the first Show, when there is no spinner yet.
    if (spinner_) {
        spinner_->stopWait();
    }
}

void GMDialogWaitReconnect::callNewConnect() {
    GMReconnectBase::getInstance().reconnectToServer();
}

void GMDialogWaitReconnect::ServerNotResponse() {
    GMConnection::getInstance().disconnectToServer();
    if (auto* scene = GMSupport::getCurrentScene()) {
        scene->showDialogDisconnect();
    }
}

}  // namespace vedo
