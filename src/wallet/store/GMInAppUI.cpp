#include "wallet/store/GMInAppUI.h"

#include "wallet/store/GMInAppNode.h"

namespace vedo {

bool GMInAppUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyPopups, "data_muaxu.png"}});
    return frame() != nullptr;
}

// Built on entering, so that the prices are the latest and purchases come to the running screen.
void GMInAppUI::onEnter() {
    GMDialogExtend::onEnter();
    if (store_) {
        store_->removeFromParent();
    }
    store_ = add(GMInAppNode::create(getGMSceneTarget()));
}

}  // namespace vedo
