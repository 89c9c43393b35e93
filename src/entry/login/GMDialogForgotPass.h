#pragma once

#include <string>

#include "net/Fields.h"
#include "ui/dialogs/OneTimeCodeBox.h"

namespace vedo {

class GMBaseScene;

/// Resets a forgotten password with a one-time code that the account service sends to the player's
/// phone. It exists only in the full mode, and hides rather than goes when it is closed.
class GMDialogForgotPass : public OneTimeCodeBox, private engine::EditBoxDelegate {
public:
    /// Null in the basic mode.
    static Ref<GMDialogForgotPass> create(GMBaseScene* scene) {
        return engine::create<GMDialogForgotPass>(scene);
    }
    bool init(GMBaseScene* scene);

    /// Null once that scene is gone.
    GMBaseScene* getGMSceneTarget() const { return host_.get(); }
    void setGMSceneTarget(GMBaseScene* scene);

    void callbackClose();
    /// Closes the running scene's dialogs and passes on a refusal of a changed password.
    static void responseChangePass(const Fields& answer);

private:
    using AnswerHandler = void (GMDialogForgotPass::*)(GMBaseScene& scene, const Fields& answer);

    void editBoxReturn(engine::EditBox* /*box*/) override {}

    void buildFields();
    void buildButtons();
    void clearFields();
    void requestCapcha();
    /// Closes the spinner and then calls `handler`, unless the scene was left meanwhile.
    void ask(const std::string& url, AnswerHandler handler);

    void onGetCodePressed();
    void requestOTP(const std::string& userName, const std::string& phone);
    void onCodeAnswer(GMBaseScene& scene, const Fields& answer);

    void callBackYes();
    /// What is wrong with the fields; "" when they can be sent.
    std::string formFault() const;
    static bool checkSpecialChar(const std::string& text);
    void onResetAnswer(GMBaseScene& scene, const Fields& answer);

    engine::Weak<GMBaseScene> host_;
    GMImageViewFrame* mPanel = nullptr;
    engine::EditBox* mEditUser = nullptr;
    engine::EditBox* mEditPhone = nullptr;
    engine::EditBox* mEditOtp = nullptr;
    engine::EditBox* mEditNewPass = nullptr;

    engine::Sprite* mSpriteCapcha = nullptr;
    std::string mSessionId;
};

}  // namespace vedo
