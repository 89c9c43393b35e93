#include "ui/dialogs/GMDialogExtend.h"

#include "common/GMAudio.h"
#include "ui/GMBaseScene.h"

namespace vedo {

bool GMDialogExtend::init(GMBaseScene* /*scene*/) {
    return true;
}

void GMDialogExtend::buildFrame(GMBaseScene* scene, const PanelFrame& layout) {
    setGMSceneTarget(scene);
    setFrame(frameOf(layout.body));
    setPosition(layout.position);
    if (layout.size) {
        setSize(*layout.size);
    }
    if (!layout.title.name.empty()) {
        addSprite(this, layout.title, layout.titleAt);
    }
    if (layout.closeAt) {
        addCloseButton(*layout.closeAt);
    }
}

GMButtonFrame* GMDialogExtend::addCloseButton(Vec2 position, const ButtonArt& art) {
    return addButton(
        this, art, position, [this] { forceCloseWithCallBack(); }, kSlightPressScale);
}

void GMDialogExtend::show() {
    if (auto* host = getGMSceneTarget()) {
        // A panel that is open already, or still closing, must not be counted twice.
        if (std::exchange(counted_, true)) {
            host->forceCloseAllDialog();
        } else {
            host->callBackDialogExtendOnOpen();
        }
    }
    popIn();
    GMAudio::getInstance().showPopUpExtend();
}

void GMDialogExtend::forceCloseWithCallBack() {
    // A late answer may close a panel that the player has closed already.
    if (isVisible()) {
        GMAudio::getInstance().closePopUpExtend();
        popOut();
    }
}

void GMDialogExtend::callBackOnClose() {
    counted_ = false;
    if (auto* host = getGMSceneTarget()) {
        host->callBackDialogExtendOnClose();
    }
}

}  // namespace vedo
