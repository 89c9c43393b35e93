#pragma once

#include <string>

#include "engine/web/Http.h"
#include "ui/GMBaseScene.h"

namespace vedo {

class GMDialogForgotPass;
class Query;

/// Where the player logs in, by name and password or through Facebook, or signs up. The account service
/// vouches for the player; a game server then admits them. Each new scene starts a new login.
class GMLoginScene : public GMBaseScene, private engine::EditBoxDelegate {
public:
    GMLoginScene();
    bool init();

    void onBackButtonKey() override;
    /// Its OK returns to the login panel. A sign-up from here logs in at once instead.
    void showdialogRegisterSuccess(const std::string& message);

protected:
    void onEnter() override;

    void onGMEventConnectionLost(GMJsonMessage message) override;
    void onGMEventLOG_OUT(GMJsonMessage /*message*/) override {}
    void onGMEventInviteMe(GMJsonMessage /*message*/) override {}

private:
    struct Credentials {
        std::string userName{};
        std::string password{};
    };
    using Response = engine::http::Response;

    void editBoxReturn(engine::EditBox* /*box*/) override {}

    // --- The board

    void initNodeLogin();
    engine::EditBox* addUserNameRow(engine::Node* panel, const std::string& name, float captionY,
                                    float fieldY);
    engine::EditBox* addPasswordRow(engine::Node* panel, const std::string& name, float captionY,
                                    float fieldY);
    void recallCredentials();
    void showRegisterPanel(bool shown);
    void showPopupUpdate();
    void showDialogFogetPass();
    void showOnlyBox(const std::string& titleKey, const std::string& message, Callback onOk = {});

    // --- Logging in

    void doLogin();
    /// True when the texts cannot be sent, and a box says why.
    bool checkErrorBaseLogin(const std::string& userName, const std::string& password);
    void httpLogin(const std::string& userName, const std::string& password);
    void doLoginFB();
    void onLoginFB();
    void callBackLoginWithFB(const std::string& accessToken);
    void httpLoginFB(const std::string& accessToken);
    /// An answer that comes after the scene was replaced is dropped.
    void askAccountService(const Query& query, engine::http::ResponseHandler onAnswer);
    void onLoginAnswer(const char* logLabel, const Credentials& credentials, const Response& response);
    void cbHttpLoginResponse();
    void showDialogLoginError(const std::string& message);
    void showDialogServerOff();

    void connectToServer();
    void giveUpOnSilentServer();
    void callbackLoginSuccessNew();

    // --- Signing up

    void initNodeRegister();
    void buildCaptchaRow();
    void requestCapcha();
    void cbRegister(const std::string& userName, const std::string& password, const std::string& repeated);
    static bool checkBannedRegister(std::string userName);
    static bool checkSpecialRegister(const std::string& text);
    void httpRegister(const std::string& userName, const std::string& password, const std::string& captcha);
    void onRegisterAnswer(const Credentials& credentials, const Response& response);
    void showDialogRegisterError(const std::string& message);

    engine::TextButton* mTextHotline = nullptr;
    engine::Sprite* mLoginBoard = nullptr;

    engine::Node* mNodeLogin = nullptr;
    engine::EditBox* mEditUser = nullptr;
    engine::EditBox* mEditPass = nullptr;
    GMButtonFrame* mButtonFacebook = nullptr;

    engine::Node* mNodeRegister = nullptr;
    engine::EditBox* mEditCapcha = nullptr;
    engine::Sprite* mSpriteCapcha = nullptr;
    /// The id of the captcha on display.
    std::string mSessionId;

    GMDialogForgotPass* mDialogForgotPass = nullptr;
};

}  // namespace vedo
