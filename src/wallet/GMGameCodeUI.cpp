#include "wallet/GMGameCodeUI.h"

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Texts.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "wallet/PaymentService.h"

namespace vedo {

bool GMGameCodeUI::init(GMBaseScene* scene) {
    constexpr float kMiddle = 483.49F;
    buildFrame(scene, {.title = isFullMode() ? Art{kKeyGameData, "data_gc_title.png"} : Art{},
                       .titleAt = {485.94, 517.64},
                       .closeAt = Vec2{946.11, 520.82},
                       .size = Size{996, 532}});
    addLabel(this, packText("morecode_content"),
             {.font = kFontSystem3Title, .size = 34, .color = engine::kYellow, .outline = 1},
             {kMiddle, 365.82});
    addButton(
        this, {kKeyRes, "res_ok1.png", "res_ok2.png"}, {kMiddle, 139.12}, [this] { cbYes(); },
        kSlightPressScale);
    codeBox_ = addEditBox(this, {.name = "giftCode", .maxLength = 20, .delegate = this}, {kMiddle, 258.24});
    return frame() != nullptr;
}

void GMGameCodeUI::cbYes() {
    GMBaseScene* scene = getGMSceneTarget();
    const std::string code = codeBox_->text();
    if (code.empty()) {
        scene->showGMToast(packText("morecode_null"), kWalletToastSeconds);
        return;
    }
    scene->showDialogWaiting_Long();
    askAsPlayer(paymentQuery("sdmqt").add("code", code), scene,
                [this](const Fields& answer) { onAnswer(answer); });
}

void GMGameCodeUI::onAnswer(const Fields& answer) {
    if (!endWaiting()) {
        return;
    }
    codeBox_->setText("");
    if (answer.empty()) {
        return;
    }
    GMEngine::getInstance().displayMessage(messageOf(answer));
    if (answer.succeeded()) {
        GMSendData::getInstance().getMyMoney();
        forceCloseWithCallBack();
    }
}

}  // namespace vedo
