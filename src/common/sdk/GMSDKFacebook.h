#pragma once

#include <functional>
#include <string>

#include "common/Singleton.h"
#include "engine/platform/FacebookPlugin.h"

namespace vedo {

/// Gets a Facebook access token for the login scene, and reports the installation once.
class GMSDKFacebook : public Singleton<GMSDKFacebook>, private engine::FacebookListener {
public:
    /// Gets "" when the login failed or the player refused it.
    using LoginCallback = std::function<void(const std::string& accessToken)>;

    GMSDKFacebook();
    void initSDK();

    LoginCallback getCallBackLogin() const { return onLogin_; }
    void setCallBackLogin(LoginCallback callback) { onLogin_ = std::move(callback); }
    /// Calls the login callback exactly once; at once when the player is logged in already.
    void login();
    bool isLogin() const;
    void logout();

    /// The base URL of Facebook's Graph service.
    const std::string& graphUrl() const { return graphUrl_; }
    void setGraphUrl(std::string url) { graphUrl_ = std::move(url); }
    /// Does nothing without an advertising id, or once a report has been accepted.
    void MOBILE_APP_INSTALL_With_ADVERTISER_ID();

private:
    void onLogin(bool success, const std::string& message) override;
    void onPermission(bool success, const std::string& message) override;

    bool checkPermission() const;
    void requestPermission();
    void continueLoggedIn();
    void getMyInfo();
    void answerLogin(const std::string& accessToken);

    LoginCallback onLogin_;
    /// How many calls of `login` await their answer. The plug-in's other reports are not passed on.
    int loginRequested = 0;
    std::string graphUrl_ = "https://graph.facebook.com";
};

}  // namespace vedo
