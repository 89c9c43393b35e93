#include "wallet/TopUp.h"

#include "common/GMDocsdk.h"
#include "ui/GMBaseScene.h"
#include "wallet/store/GMInAppUI.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo {

GMDialogExtend* addTopUpWindow(GMBaseScene* scene) {
    const auto window =
        isFullMode() ? Ref<GMDialogExtend>(DebugZudeviz::create(scene)) : GMInAppUI::create(scene);
    if (window) {
        window->setVisible(false);
    }
    return scene->add(window, kZoderShadowExtend + 1);
}

}  // namespace vedo
