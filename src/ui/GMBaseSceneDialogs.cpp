/*
 * Puts up whatever a screen lays over itself. Framed dialogs report their opening and closing,
 * which keeps `dialogs_` and the first dim layer in step; full panels are merely counted, for the
 * second layer. Server boxes queue in `serverBoxes_`, where closing the front one brings up the
 * next. When the login ends, `endLogin` sets `loginEnded_`, which keeps further boxes out of that
 * queue, and a farewell box outside it leads to the login screen.
 */
#include <algorithm>

#include "common/GMAudio.h"
#include "engine/core/Log.h"
#include "ui/GMBaseScene.h"
#include "ui/Router.h"
#include "ui/dialogs/DimLayer.h"
#include "ui/dialogs/GMDialogSystem.h"
#include "ui/dialogs/link/GMDialogWait.h"
#include "ui/dialogs/link/GMDialogWaitReconnect.h"
#include "ui/dialogs/settings/GMDialogSetting.h"
#include "ui/widgets/notices/GMToast.h"

namespace vedo {
namespace {

// Dialogs lie one step above their dim layer. Server boxes lie two above the panels' layer,
// because the panels themselves take the step between.
constexpr int kZDialog = kZoderShadow + 1;
constexpr int kZServerBox = kZoderShadowExtend + 2;
constexpr int kZToast = 9999;
constexpr int kZProgramToast = 999999;

constexpr auto kToastName = "gm_toast";
constexpr auto kFarewellBoxName = "farewell_box";

Ref<GMDialogSystem> makeBox(GMBaseScene* scene, const std::string& content, Callback onOk, bool enableCancel,
                            const std::string& name = {}) {
    auto box = GMDialogSystem::create(scene, content);
    box->setcbConfirm(std::move(onOk));
    box->setEnableCancel(enableCancel);
    box->setName(name);
    return box;
}

void announce(GMToast* toast, const std::string& message, float seconds) {
    // The entrance counts towards the time asked for: with an entrance of 0.5 s, a toast of 3 s
    // would be given 2.5 s here.
    toast->show(message, seconds - GMToast::kEntranceSeconds);
    GMAudio::getInstance().showToast();
}

}  // namespace

// --- Dim layers

void GMBaseScene::shadow_appearance(bool animated) {
    animated ? dialogDim_->fadeIn() : dialogDim_->showClear();
}

void GMBaseScene::shadow_disappearance() {
    dialogDim_->fadeOut();
}

void GMBaseScene::shadow_appearanceExtend() {
    panelDim_->fadeIn();
}

void GMBaseScene::shadow_disappearanceExtend() {
    panelDim_->fadeOut();
}

bool GMBaseScene::IsDisPlayingDialog() const {
    return dialogDim_->isVisible() || panelDim_->isVisible();
}

// --- Framed dialogs and spinners

GMDialog* GMBaseScene::showMessageBox(const std::string& title, const std::string& content, Callback onOk,
                                      bool enableCancel) {
    auto* box = addAt(GMDialog::create(this), visibleSize_.centre(), kZDialog);
    box->setGMTitle(title);
    box->setGMContent(content);
    box->setEnableCloseButton(enableCancel);
    box->setCallBackOnConfirm(std::move(onOk));
    box->show();
    return box;
}

GMDialogWait* GMBaseScene::addWaitDialog() {
    return addAt(GMDialogWait::create(this), visibleSize_.centre(), kZDialog);
}

void GMBaseScene::showDialogWaiting() {
    addWaitDialog()->showShort();
}

void GMBaseScene::showDialogWaiting_Long() {
    addWaitDialog()->showLong();
}

void GMBaseScene::showDialogWaiting_NoneCallback() {
    addWaitDialog()->showWithNoneCallback();
}

void GMBaseScene::showDialogWaitingLogin() {
    addWaitDialog()->showDialogWaitingLogin();
}

void GMBaseScene::closeAllDialog() {
    // The list is emptied before the first dialog closes, so a dialog that reports back through
    // `callBackDialogOnClose` can't alter the list being walked. The exchanged copy keeps each
    // dialog alive meanwhile.
    for (const auto& dialog : std::exchange(dialogs_, {})) {
        dialog->forceClose();
    }
}

void GMBaseScene::forceCloseAllDialog() {
    closeAllDialog();
    shadow_disappearance();
}

void GMBaseScene::callBackDialogOnOpen(GMBaseDialog* dialog) {
    // The call before leaves the dim layer clear, so the fade has to be started after it.
    callBackDialogOnOpenNew(dialog);
    shadow_appearance(true);
}

void GMBaseScene::callBackDialogOnOpenNew(GMBaseDialog* dialog) {
    // Shown a second time, a dialog must not close itself.
    std::erase(dialogs_, dialog);
    closeAllDialog();
    dialogs_.emplace_back(dialog);
    shadow_appearance(false);
}

// For an opener that doesn't want to be tracked: it closes the others, but `closeAllDialog` will
// not close it later.
void GMBaseScene::callBackDialogOnOpen() {
    closeAllDialog();
    shadow_appearance(true);
}

void GMBaseScene::callBackDialogOnClose() {
    shadow_disappearance();
    dialogs_.clear();
}

// --- Full panels

void GMBaseScene::onSetting() {
    addAt(GMDialogSetting::create(this), {640, 380}, kZoderShadowExtend + 1)->show();
}

void GMBaseScene::callBackDialogExtendOnOpen() {
    forceCloseAllDialog();
    // Only the first panel dims the screen and only the last one clears it. With two panels the
    // count goes 1, 2, 1, 0, and the layer fades at the first and the last of these steps.
    if (openPanels_++ == 0) {
        shadow_appearanceExtend();
    }
}

void GMBaseScene::callBackDialogExtendOnClose() {
    // Kept from going negative, since after a surplus close the next panel would otherwise count
    // from -1 and not dim the screen.
    openPanels_ = std::max(0, openPanels_ - 1);
    if (openPanels_ == 0) {
        shadow_disappearanceExtend();
    }
}

// --- Server boxes

void GMBaseScene::showDialogServer(const std::string& content, Callback onOk, bool urgent, bool enableCancel,
                                   const std::string& name) {
    if (!loginEnded_) {
        engine::log::info("showDialogServer : {}", content);
        queueServerBox(makeBox(this, content, std::move(onOk), enableCancel, name), urgent);
    }
}

void GMBaseScene::showDialogServerWithTitle(const std::string& title, const std::string& content,
                                            Callback onOk, bool urgent, bool enableCancel,
                                            const std::string& name) {
    if (!loginEnded_) {
        engine::log::info("showDialogServerWithTitle : {}", content);
        auto box = makeBox(this, content, std::move(onOk), enableCancel, name);
        box->setTitle(title);
        queueServerBox(std::move(box), urgent);
    }
}

void GMBaseScene::queueServerBox(Ref<GMDialogSystem> box, bool urgent) {
    forceCloseAllDialog();
    box->setcbClose(std::bind_front(&GMBaseScene::callbackCloseDialogSystem, this));
    add(box, kZServerBox);
    // The front box is hidden, not removed. With A and B waiting, an urgent C makes the queue C,
    // A, B; once C closes, `showFrontServerBox` finds A invisible and shows it again.
    if (urgent && hasServerBox()) {
        serverBoxes_.front()->setVisible(false);
    }
    serverBoxes_.insert(urgent ? serverBoxes_.begin() : serverBoxes_.end(), std::move(box));
    showFrontServerBox();
}

void GMBaseScene::showFrontServerBox() {
    // Called after each change of the queue, even when the front is the same. The visibility test
    // keeps a box that is already up from being shown twice.
    if (hasServerBox() && !serverBoxes_.front()->isVisible()) {
        serverBoxes_.front()->Show();
    }
}

void GMBaseScene::callbackCloseDialogSystem(GMDialogSystem* box) {
    std::erase(serverBoxes_, box);
    showFrontServerBox();
}

void GMBaseScene::closeDialogServerByName(const std::string& name) {
    // Walks a copy, because matches are erased from the queue on the way. All boxes of that name
    // go, and the new front is shown once, after the loop.
    for (const auto& box : std::vector(serverBoxes_)) {
        if (box->name() == name) {
            std::erase(serverBoxes_, box);
            box->removeFromParent();
        }
    }
    showFrontServerBox();
}

void GMBaseScene::closeAllDialogSystem() {
    // Unlike closing by name, this shows no successor, as the queue is already empty when the
    // first box is removed.
    for (const auto& box : std::exchange(serverBoxes_, {})) {
        box->removeFromParent();
    }
}

GMDialogSystem* GMBaseScene::showConfirmBox(const std::string& title, const std::string& content,
                                            Callback onOk, int z) {
    auto* box = add(makeBox(this, content, std::move(onOk), true), z);
    box->setTitle(title);
    box->Show();
    return box;
}

// --- A lost link or an ended login

void GMBaseScene::showDialogWaitingReconnect() {
    // Reports of a lost link may repeat; an overlay that is already up is left alone.
    if (!isReconnecting()) {
        reconnectOverlay_->Show();
    }
}

bool GMBaseScene::isReconnecting() const {
    return reconnectOverlay_->isVisible();
}

void GMBaseScene::closeReconnectOverlay() {
    reconnectOverlay_->Close();
}

void GMBaseScene::showDialogDisconnect() {
    closeReconnectOverlay();
    forceCloseAllDialog();
    // After an ended login its farewell box stays up, so the player still reads the reason and not
    // just that the link was lost.
    if (!loginEnded_) {
        showFarewellBox("disconnect_content");
    }
}

void GMBaseScene::showDialogKICKED() {
    endLogin("logout_kicked");
}

void GMBaseScene::showDialogLOGIN_OTHER_DEVICE() {
    endLogin("login_other_device");
}

void GMBaseScene::showDialogKICK_IDLE() {
    endLogin("kick_idle");
}

void GMBaseScene::endLogin(const std::string& contentKey) {
    closeReconnectOverlay();
    // From here until the scene is entered again, `reConnectToServer` does nothing, and
    // invitations and queued server boxes are refused.
    loginEnded_ = true;
    forceCloseAllDialog();
    showFarewellBox(contentKey);
}

void GMBaseScene::showFarewellBox(const std::string& contentKey) {
    // The farewell box lies at the level of framed dialogs, below the server boxes, so these have
    // to go first. An earlier farewell box is found by its name and replaced. It has no Cancel,
    // which leaves the login screen as the way on.
    closeAllDialogSystem();
    removeChild(kFarewellBoxName);
    const auto toLogin = [this] { router().open(Screen::Login, this); };
    auto* box = add(makeBox(this, text(contentKey), toLogin, false, kFarewellBoxName), kZDialog);
    box->setTitle(text("disconnect_title"));
    box->Show();
}

// --- Toasts

GMToast* GMBaseScene::replaceToast(const std::string& name, Vec2 position, int z) {
    // The name is what ties a toast to its predecessor, so toasts with different names can be up
    // together.
    removeChild(name);
    auto* toast = addAt(engine::make<GMToast>(), position, z);
    toast->setName(name);
    return toast;
}

void GMBaseScene::showGMToast(const std::string& message, float seconds) {
    announce(replaceToast(kToastName, {visibleSize_.width * 0.5, visibleSize_.height * 0.15}, kZToast),
             message, seconds);
}

void GMBaseScene::showGMToastNEW(const std::string& message, Vec2 position, float seconds, float maxWidth) {
    auto* toast = replaceToast("gm_toast_center", position, kZToast);
    toast->setMaxW(maxWidth);
    announce(toast, message, seconds);
}

void GMBaseScene::showProgramToast(const std::string& message) {
    // Shares its name with the plain toast, so either replaces the other. It lies higher, plays no
    // sound, and passes its 2 s on without taking off the entrance.
    replaceToast(kToastName, {640, 140}, kZProgramToast)->show(message, 2);
}

}  // namespace vedo
