#pragma once

#include <string>

#include "common/Callback.h"
#include "ui/dialogs/AnswerButtons.h"
#include "ui/dialogs/GMBaseDialog.h"

namespace vedo {

/// A message box with a title, a text, OK and Cancel; see `GMBaseScene::showMessageBox`. In a subclass
/// that builds none of these, their setters do nothing.
class GMDialog : public GMBaseDialog {
public:
    static Ref<GMDialog> create(GMBaseScene* scene) { return engine::create<GMDialog>(scene); }
    bool init(GMBaseScene* scene);

    void setGMTitle(const std::string& title);
    void setGMContent(const std::string& content);
    void setLBTitle(Vec2 position, float fontSize);
    void setPositionLBContent(Vec2 position, float fontSize);

    void setEnableCloseButton(bool shown);
    void setEnableConfirmButton(bool shown);
    void setPositionBtnYes(Vec2 position);
    void setPositionBtnNo(Vec2 position);

    Callback getCallBackOnConfirm() const { return onConfirm_; }
    void setCallBackOnConfirm(Callback callback) { onConfirm_ = std::move(callback); }
    /// Starts to close, then confirms.
    void callBackYes();

private:
    void initContent();

    Callback onConfirm_;
    engine::Label* title_ = nullptr;
    engine::Label* content_ = nullptr;
    AnswerButtons buttons_;
};

}  // namespace vedo
