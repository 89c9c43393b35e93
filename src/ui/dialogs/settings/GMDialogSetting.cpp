/*
 * Builds the bare form, whose OK leads to callBackYes and whose Cancel leads to
 * forceCloseWithCallBack. A derived panel calls initUI from its own init and then adds its rows.
 */
#include "ui/dialogs/settings/GMDialogSetting.h"

#include "common/Texts.h"

namespace vedo {

bool GMDialogSetting::init(GMBaseScene* scene) {
    initUI(scene);
    return true;
}

void GMDialogSetting::initUI(GMBaseScene* scene) {
    buildFrame(scene,
               {.closeAt = std::nullopt, .position = kScreenCentre, .body = {kKeyPopups, "pop_bg2.png"}});
    furnishForm(
        this, text("setting_title"), [this] { callBackYes(); }, [this] { forceCloseWithCallBack(); });
}

GMCheckBoxFrame* GMDialogSetting::addItem(const std::string& textKey, Vec2 position,
                                          std::function<void(bool)> onChange) {
    // The box starts unticked; the caller sets the real state later.
    auto* box = addCheckBox(this, position, false, std::move(onChange));
    // The name is the key and not the displayed text, so finding a row does not depend on the
    // wording.
    box->setName(textKey);
    // The text starts 50 units to the right: for a row at x = 105 it begins at 155.
    addLabel(this, text(textKey), {.size = 24, .color = engine::kBlack, .anchor = engine::kAnchorLeft},
             position + Vec2{50, 0});
    return box;
}

}  // namespace vedo
