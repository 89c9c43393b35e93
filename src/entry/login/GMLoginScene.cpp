#include "entry/login/GMLoginScene.h"

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/sdk/GMSDKFacebook.h"
#include "engine/io/SecureStore.h"
#include "engine/io/Settings.h"
#include "engine/platform/System.h"
#include "engine/stage/Stage.h"
#include "entry/GMSelectGame.h"
#include "entry/JsonView.h"
#include "entry/login/AccountForms.h"
#include "entry/login/GMDialogForgotPass.h"
#include "ui/dialogs/GMDialogUpdate.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo {
namespace {

namespace settings = engine::settings;

constexpr float kFieldX = 418;
constexpr float kFieldMargin = 30;

/// Nothing of the last account may go out with the next one's login.
void forgetAccount(GM_ME_Data& me) {
    for (std::string* secret :
         {&me.userName, &me.password, &me.accessToken, &me.signature, &me.refreshToken, &me.info}) {
        secret->clear();
    }
    me.accountId = 0;
    me.isRealMoney = true;
    me.resetTournament();
}

void callHotline() {
    std::string number = serverConfig().hotline;
    GMCommon::replaceSpace(number);
    GMEngine::getInstance().openNum(number);
}

}  // namespace

GMLoginScene::GMLoginScene() {
    forgetAccount(myData());
    GMSelectGame::mSmartSwicthMoney = true;
    GMSelectGame::mSmartRequireActive = true;
    GMSelectGame::mSmartShowNews = true;
    DebugZudeviz::clearCaches();
    engine::http::setTimeouts(kWebTimeout, kWebTimeout);
    GMEngine::getInstance().logoutAccountKit();
}

bool GMLoginScene::init() {
    if (!GMBaseScene::init()) {
        return false;
    }
    addSprite(this, {kPlainFile, "loading/login_bg.png"}, kScreenCentre);
    GMCommon::autoScaleNode(addLabel(this, "Version : " + serverConfig().versionName,
                                     {.size = 24, .anchor = engine::kAnchorRight}, {1240, 40}));
    mTextHotline = addLink(this, "Hotline : " + serverConfig().hotline,
                           {.size = 24, .anchor = engine::kAnchorLeft}, {40, 40}, callHotline);
    mTextHotline->setVisible(isFullMode());
    GMCommon::autoScaleNode(mTextHotline);
    return true;
}

void GMLoginScene::onEnter() {
    GMBaseScene::onEnter();
    mLoginBoard = addSprite(this, {kPlainFile, "loading/res_loginboard.png"}, {649.1, 357.22});
    GMCommon::autoScaleNode(mLoginBoard);
    initNodeLogin();
    initNodeRegister();
    GMSDKFacebook::getInstance().MOBILE_APP_INSTALL_With_ADVERTISER_ID();

    if (!serverConfig().servers.empty()) {
        forceCloseAllDialog();
        if (serverConfig().forceUpdate) {
            showPopupUpdate();
        }
        myData().isRealMoney = isFullMode();
    }
}

void GMLoginScene::initNodeLogin() {
    constexpr TextStyle kNoteStyle{.font = kFontSystem3Bold, .size = 19, .color = kInk};
    mNodeLogin = addNode(mLoginBoard);
    mEditUser = addUserNameRow(mNodeLogin, "username", 362.06F, 359.48F);
    mEditPass = addPasswordRow(mNodeLogin, "password", 292.78F, 290.45F);

    const bool remember = settings::getBool(k_RememberPass, true);
    addCheckBox(mNodeLogin, {244.74, 238.31}, remember, [](bool checked) {
        settings::setBool(k_RememberPass, checked);
        settings::flush();
    })->setName(k_RememberPass);
    addLabel(mNodeLogin, text("remember_pass"), kNoteStyle, {326.73, 238.54});
    addLink(mNodeLogin, text("forgot_pass"), kNoteStyle, {527.41, 238.34}, [this] {
        showDialogFogetPass();
    })->setVisible(isFullMode());

    addButton(mNodeLogin, {kKeyRes, "res_login1.png", "res_login2.png"}, {517.36, 173},
              [this] { doLogin(); });
    addButton(mNodeLogin, {kKeyRes, "res_register1.png", "res_register2.png"}, {318.46, 173}, [this] {
        showRegisterPanel(true);
        requestCapcha();
    });
    mButtonFacebook =
        addButton(mNodeLogin, {kKeyRes, "res_facebook1.png"}, {415.01, 105.04}, [this] { doLoginFB(); });

    if (remember) {
        recallCredentials();
    }
}

engine::EditBox* GMLoginScene::addUserNameRow(engine::Node* panel, const std::string& name, float captionY,
                                              float fieldY) {
    addSprite(panel, {kKeyRes, "res_text_user.png"}, {163.89F, captionY});
    return addEditBox(
        panel, {.name = name, .maxLength = kMaxUserNameLength, .delegate = this, .margin = kFieldMargin},
        {kFieldX, fieldY});
}

engine::EditBox* GMLoginScene::addPasswordRow(engine::Node* panel, const std::string& name, float captionY,
                                              float fieldY) {
    addSprite(panel, {kKeyRes, "res_text_pass.png"}, {172.41F, captionY});
    return addEditBox(panel,
                      {.name = name,
                       .maxLength = kMaxPasswordLength,
                       .password = true,
                       .delegate = this,
                       .margin = kFieldMargin},
                      {kFieldX, fieldY});
}

void GMLoginScene::recallCredentials() {
    const std::string userName = settings::getString(k_Save_User);
    mEditUser->setText(userName);
    // The keyring may be slow, or wait to be unlocked: what the player has typed meanwhile stands.
    engine::secureStore::read(k_Save_Pass,
                              engine::whileAlive(this, [this, userName](const std::string& password) {
                                  if (mEditUser->text() == userName && mEditPass->text().empty()) {
                                      mEditPass->setText(password);
                                  }
                              }));
}

void GMLoginScene::showRegisterPanel(bool shown) {
    mNodeLogin->setVisible(!shown);
    mNodeRegister->setVisible(shown);
}

void GMLoginScene::showPopupUpdate() {
    auto* box = add(GMDialogUpdate::create(this), kZoderShadowExtend + 2);
    box->setcbConfirm([] { engine::platform::openUrl(serverConfig().updateUrl); });
    box->Show();
}

void GMLoginScene::showDialogFogetPass() {
    forceCloseAllDialog();
    if (!mDialogForgotPass) {
        mDialogForgotPass = add(GMDialogForgotPass::create(this), kZoderShadowExtend);
    }
    if (mDialogForgotPass) {
        mDialogForgotPass->Show();
    }
}

void GMLoginScene::showOnlyBox(const std::string& titleKey, const std::string& message, Callback onOk) {
    forceCloseAllDialog();
    showMessageBox(text(titleKey), message, std::move(onOk));
}

void GMLoginScene::onBackButtonKey() {
    if (IsDisPlayingDialog() || isReconnecting()) {
        return;
    }
    if (mNodeRegister->isVisible()) {
        showRegisterPanel(false);
    } else {
        showMessageBox(
            text("quit_title"), text("quit_content"), [] { engine::stage().quit(); }, true);
    }
}

}  // namespace vedo
