#include "common/GMEngine.h"
#include "common/Query.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "entry/JsonView.h"
#include "entry/login/AccountForms.h"
#include "entry/login/GMLoginScene.h"

namespace vedo {

void GMLoginScene::initNodeRegister() {
    mNodeRegister = addNode(mLoginBoard);
    mNodeRegister->setVisible(false);
    const auto* userName = addUserNameRow(mNodeRegister, "newUsername", 396.05F, 396.05F);
    const auto* password = addPasswordRow(mNodeRegister, "newPassword", 324.45F, 324.45F);
    auto* repeated = addPasswordRow(mNodeRegister, "repeatedPassword", 255.45F, 255.45F);
    repeated->setPlaceholder(text("register_repeat_pass"));
    buildCaptchaRow();

    addButton(mNodeRegister, {kKeyRes, "res_ok1.png", "res_ok2.png"}, {517.36, 108},
              [=, this] { cbRegister(userName->text(), password->text(), repeated->text()); });
    addButton(mNodeRegister, {kKeyRes, "res_back1.png", "res_back2.png"}, {318.46, 108},
              [this] { showRegisterPanel(false); });
}

void GMLoginScene::buildCaptchaRow() {
    constexpr float kRowY = 186.99F;
    mEditCapcha = addEditBox(mNodeRegister,
                             {.name = "captchaAnswer",
                              .placeholder = packText("bs_ct_khoat3"),
                              .maxLength = kMaxCodeLength,
                              .delegate = this,
                              .fieldSize = Size{170, 49}},
                             {315.8F, kRowY});
    mSpriteCapcha = mNodeRegister->addAt(engine::Sprite::create(), {485.6F, kRowY});
    addCaptchaRefresh(mNodeRegister, {585.86F, kRowY}, [this] { requestCapcha(); });
}

void GMLoginScene::requestCapcha() {
    fetchCaptcha(this, mSpriteCapcha, &mSessionId,
                 [this](const std::string& reason) { showGMToast(reason, 2); });
}

void GMLoginScene::cbRegister(const std::string& userName, const std::string& password,
                              const std::string& repeated) {
    const std::string captcha = mEditCapcha->text();
    const std::pair<bool, const char*> checks[] = {
        {userName.empty() || password.empty() || repeated.empty() || captcha.empty(), "register_fail_null"},
        {isTooShort(userName), "register_fail_short_user"},
        {isTooShort(password), "register_fail_short_pass"},
        {password != repeated, "register_fail_pass1_pass2"},
        {checkBannedRegister(userName), "register_fail_baned"},
        {checkSpecialRegister(userName), "register_fail_special"},
        {checkSpecialRegister(password), "register_pass_special"},
    };
    for (const auto& [failed, key] : checks) {
        if (failed) {
            showDialogRegisterError(text(key));
            return;
        }
    }
    httpRegister(userName, password, captcha);
}

bool GMLoginScene::checkBannedRegister(std::string userName) {
    auto banned = GMCommon::splitString(
        engine::loadPlist("res_config/register_config.plist")["listUserBanned"].asString(), ",");
    banned.emplace_back("rc_");
    GMCommon::toLower(userName);
    return std::any_of(banned.begin(), banned.end(), [&](const std::string& fragment) {
        return !fragment.empty() && userName.find(fragment) != std::string::npos;
    });
}

bool GMLoginScene::checkSpecialRegister(const std::string& text) {
    return GMCommon::IsSpecialCharacter(text);
}

void GMLoginScene::httpRegister(const std::string& userName, const std::string& password,
                                const std::string& captcha) {
    showDialogWaiting_NoneCallback();
    const auto& device = GMEngine::getInstance();
    const auto queryWith = [&](std::string_view secret) {
        return Query(serverConfig().idService, "signup")
            .add("username", userName)
            .add("password", secret)
            .add("platformId", device.getDeviceType())
            .add("deviceId", device.getDeviceID())
            .add("sessionId", mSessionId)
            .add("answer", captcha)
            .add("advertiser_id", device.getAdvertisingIdInfo());
    };
    engine::log::info("quorvin::httpRegister::{}", queryWith("").url());
    askAccountService(queryWith(password), std::bind_front(&GMLoginScene::onRegisterAnswer, this,
                                                           Credentials{userName, password}));
}

void GMLoginScene::onRegisterAnswer(const Credentials& credentials, const Response& response) {
    if (!response.succeeded) {
        showDialogRegisterError(text("register_fail_server2"));
        return;
    }
    const auto answer = JsonView::parse(response.body);
    if (!answer) {
        showDialogRegisterError(text("register_fail_server1"));
    } else if (answer->succeeded()) {
        mEditUser->setText(credentials.userName);
        mEditPass->setText(credentials.password);
        httpLogin(credentials.userName, credentials.password);
    } else {
        showDialogRegisterError((*answer)["data"]["message"].text().value_or(""));
        requestCapcha();
    }
}

void GMLoginScene::showDialogRegisterError(const std::string& message) {
    showOnlyBox("register_fail_title", message);
}

void GMLoginScene::showdialogRegisterSuccess(const std::string& message) {
    showOnlyBox("register_success_title", message, [this] { showRegisterPanel(false); });
}

}  // namespace vedo
