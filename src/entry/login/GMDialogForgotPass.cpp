#include "entry/login/GMDialogForgotPass.h"

#include <fmt/format.h>

#include "common/GMAudio.h"
#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Query.h"
#include "entry/login/AccountForms.h"
#include "net/GMJsonUtils.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"

namespace vedo {
namespace {

constexpr auto kUnknownErrorKey = "login_error_999";

/// Whether the service said anything at all, as against a failed exchange or nonsense.
bool hasVerdict(const Fields& answer) {
    return answer.has("status") && (answer.integer("status") != kStatusUnreadable || answer.hasMap("data"));
}

void toast(const std::string& message) {
    if (!message.empty()) {
        GMEngine::getInstance().displayMessage(message);
    }
}

}  // namespace

bool GMDialogForgotPass::init(GMBaseScene* scene) {
    if (!isFullMode()) {
        return false;
    }
    setGMSceneTarget(scene);
    mPanel = buildPanel({});
    mPanel->loadBox({kKeyPopups, "pop_bg1.png"}, {712, 540});
    addLabel(mPanel, packText("fogot_pass_title"), kDialogTitleStyle, {356, 480.74});
    buildFields();
    buildButtons();
    return true;
}

void GMDialogForgotPass::setGMSceneTarget(GMBaseScene* scene) {
    host_ = scene;
}

void GMDialogForgotPass::buildFields() {
    const auto addField = [this](EditBoxStyle style, const char* placeholderKey, Vec2 position) {
        style.placeholder = packText(placeholderKey);
        style.delegate = this;
        return addEditBox(mPanel, style, position);
    };
    mEditUser = addField({.name = "resetUsername", .maxLength = kMaxUserNameLength}, "bs_ct_khoat4",
                         {355.99, 381.32});
    mEditPhone = addField({.name = "resetPhone", .maxLength = kMaxCodeLength, .numeric = true},
                          "bs_ct_khoat1", {355.99, 315.96});
    mEditOtp = addField(
        {.name = "resetCode", .maxLength = kMaxCodeLength, .numeric = true, .fieldSize = Size{227, 49}},
        "bs_ct_khoat2", {282.43, 243.99});
    mEditNewPass = addField({.name = "resetPassword", .maxLength = kMaxPasswordLength, .password = true},
                            "bs_ct_khoat5", {355.99, 177.88});
}

void GMDialogForgotPass::buildButtons() {
    addGetCodeButton({474.23, 243.99}, {mEditUser, mEditPhone}, [this] { onGetCodePressed(); });

    // The service asks for no captcha with a reset, so these two stay out of sight.
    mSpriteCapcha = mPanel->addAt(engine::Sprite::create(), {423.61, 245.52});
    addCaptchaRefresh(mPanel, {523.87, 245.52}, [this] { requestCapcha(); })->setVisible(false);

    addButton(mPanel, kOkButton, {250.8, 69.59}, [this] { callBackYes(); });
    addButton(mPanel, kCancelButton, {461.46, 69.59}, [this] { callbackClose(); });
}

void GMDialogForgotPass::callbackClose() {
    mPanel->setEnabled(false);
    GMCommon::createActionHiddenPopup(mPanel, kDialogTimeHiden);
    run(act::after(kDialogTimeHiden, [this] {
        setVisible(false);
        mPanel->setEnabled(true);
    }));
    GMAudio::getInstance().closePopUp();
}

void GMDialogForgotPass::clearFields() {
    for (auto* field : {mEditUser, mEditPhone, mEditOtp, mEditNewPass}) {
        field->setText("");
    }
}

void GMDialogForgotPass::requestCapcha() {
    fetchCaptcha(this, mSpriteCapcha, &mSessionId, toast);
}

void GMDialogForgotPass::ask(const std::string& url, AnswerHandler handler) {
    const auto onAnswer = [this, handler](const Fields& answer) {
        if (GMBaseScene* scene = getGMSceneTarget(); scene && isOnStage()) {
            scene->forceCloseAllDialog();
            (this->*handler)(*scene, answer);
        }
    };
    GMCommon::API_HttpGET(url, myData().accessToken, onAnswer, this);
}

void GMDialogForgotPass::onGetCodePressed() {
    if (mEditUser->text().empty()) {
        toast(packText("bs_err_khoat4"));
    } else if (mEditPhone->text().empty()) {
        toast(packText("bs_err_khoat1"));
    } else {
        requestOTP(mEditUser->text(), mEditPhone->text());
    }
}

void GMDialogForgotPass::requestOTP(const std::string& userName, const std::string& phone) {
    getGMSceneTarget()->showDialogWaiting_Long();
    ask(Query(serverConfig().idService, "getOTPByUsername").add("username", userName).add("phone", phone),
        &GMDialogForgotPass::onCodeAnswer);
}

void GMDialogForgotPass::onCodeAnswer(GMBaseScene& scene, const Fields& answer) {
    std::string message = answer.map("data").text("message");
    if (answer.succeeded()) {
        startCountdown();
    } else if (!hasVerdict(answer)) {
        message = text(kUnknownErrorKey);
    } else if (message.empty()) {
        message = textOr(fmt::format("login_error_{}", answer.integer("status")), kUnknownErrorKey);
    }
    if (!message.empty()) {
        scene.showGMToast(message, kAnswerToastSeconds);
    }
}

void GMDialogForgotPass::callBackYes() {
    GMBaseScene* scene = getGMSceneTarget();
    if (const std::string fault = formFault(); !fault.empty()) {
        scene->showGMToast(fault, 2);
        return;
    }
    scene->showDialogWaiting_NoneCallback();
    ask(Query(serverConfig().idService, "forgotPassByOTP")
            .add("phone", mEditPhone->text())
            .add("codeName", mEditUser->text())
            .add("otpCode", mEditOtp->text())
            .add("newPassword", mEditNewPass->text()),
        &GMDialogForgotPass::onResetAnswer);
}

std::string GMDialogForgotPass::formFault() const {
    for (const auto* field : {mEditUser, mEditOtp, mEditPhone, mEditNewPass}) {
        if (field->text().empty()) {
            return text("register_fail_null");
        }
    }
    if (isTooShort(mEditUser->text())) {
        return packText("forgot_pass_err2");
    }
    if (checkSpecialChar(mEditUser->text())) {
        return packText("forgot_pass_err3");
    }
    return isTooShort(mEditNewPass->text()) ? text("register_fail_short_pass") : "";
}

bool GMDialogForgotPass::checkSpecialChar(const std::string& text) {
    return GMCommon::IsSpecialCharacter(text);
}

void GMDialogForgotPass::onResetAnswer(GMBaseScene& scene, const Fields& answer) {
    if (!hasVerdict(answer)) {
        toast(text(kUnknownErrorKey));
        return;
    }
    clearFields();
    if (answer.succeeded()) {
        callbackClose();
        scene.showDialogServer(packText("bs_ct_mkhau_ok"), {}, true);
    } else {
        toast(serviceMessage(answer));
    }
}

void GMDialogForgotPass::responseChangePass(const Fields& answer) {
    GMBaseScene* scene = GMSupport::getCurrentScene();
    if (!scene || !answer.hasMap("data")) {
        return;
    }
    scene->forceCloseAllDialog();
    if (!answer.succeeded()) {
        scene->showGMToast(answer.map("data").text("message"), 2);
    }
}

}  // namespace vedo
