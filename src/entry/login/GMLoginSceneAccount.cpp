#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Query.h"
#include "common/sdk/GMSDKFacebook.h"
#include "engine/core/Log.h"
#include "engine/io/SecureStore.h"
#include "engine/io/Settings.h"
#include "entry/GMSelectGame.h"
#include "entry/JsonView.h"
#include "entry/login/AccountForms.h"
#include "entry/login/GMLoginScene.h"
#include "net/GMConnection.h"

namespace vedo {
namespace {

constexpr auto kSilenceTimer = "silence";
constexpr double kLongestSilence = 30;

/// The key of the text that says what is wrong with the two; null when they can be sent.
const char* loginFault(const std::string& userName, const std::string& password) {
    if (userName.empty()) {
        return password.empty() ? "login_fail_content1" : "login_fail_content2";
    }
    if (password.empty()) {
        return "login_fail_content3";
    }
    if (isTooShort(userName)) {
        return "login_fail_content4";
    }
    return isTooShort(password) ? "login_fail_content5" : nullptr;
}

Query withDevice(Query query) {
    const auto& device = GMEngine::getInstance();
    return query.add("os", device.getDeviceOsVersion())
        .add("platformId", device.getDeviceType())
        .add("deviceId", device.getDeviceID())
        .add("advertiser_id", device.getAdvertisingIdInfo());
}

void storeTokens(const JsonView& data, GM_ME_Data& me) {
    assignIfPresent(me.signature, data["signature"].text());
    assignIfPresent(me.accessToken, data["accessToken"].text());
    assignIfPresent(me.refreshToken, data["refreshToken"].text());
    if (data["info"].isObject()) {
        me.info = data["info"].compact();
    }
}

void remember(const std::string& userName, const std::string& password) {
    engine::settings::setString(k_Save_User, userName);
    engine::secureStore::write(k_Save_Pass, password);
    engine::settings::flush();
}

/// The box waits behind any that the scene opens by itself.
void announceTournament(GMBaseScene* scene) {
    scene->showDialogServer(
        fillMark(packText("gdau_start"), myData().tournamentName), [scene] { scene->doProcessGotoGDau(); },
        false, true, kTAGNAME_GDAU_START_DIALOG);
}

}  // namespace

void GMLoginScene::doLogin() {
    const std::string userName = mEditUser->text();
    const std::string password = mEditPass->text();
    if (!checkErrorBaseLogin(userName, password)) {
        showDialogWaitingLogin();
        httpLogin(userName, password);
    }
}

bool GMLoginScene::checkErrorBaseLogin(const std::string& userName, const std::string& password) {
    forceCloseAllDialog();
    const char* fault = loginFault(userName, password);
    if (fault) {
        showDialogLoginError(text(fault));
    }
    return fault != nullptr;
}

void GMLoginScene::httpLogin(const std::string& userName, const std::string& password) {
    myData().isManualLogin = true;
    const auto queryWith = [&](std::string_view secret) {
        return withDevice(
            Query(serverConfig().idService, "login").add("username", userName).add("password", secret));
    };
    engine::log::info("httpLogin request :: {}", queryWith("").url());
    askAccountService(queryWith(password),
                      std::bind_front(&GMLoginScene::onLoginAnswer, this, "httpLogin response",
                                      Credentials{userName, password}));
}

void GMLoginScene::doLoginFB() {
    showDialogWaitingLogin();
    onLoginFB();
}

void GMLoginScene::onLoginFB() {
    myData().isManualLogin = false;
    auto& facebook = GMSDKFacebook::getInstance();
    facebook.setCallBackLogin(
        engine::whileAlive(this, std::bind_front(&GMLoginScene::callBackLoginWithFB, this)));
    facebook.login();
}

void GMLoginScene::callBackLoginWithFB(const std::string& accessToken) {
    if (accessToken.empty()) {
        forceCloseAllDialog();
        showGMToast(text("login_fb_fail_token"), 2);
    } else {
        httpLoginFB(accessToken);
    }
}

void GMLoginScene::httpLoginFB(const std::string& accessToken) {
    askAccountService(
        withDevice(Query(serverConfig().idService, "loginFacebook").add("fbAccessToken", accessToken)),
        std::bind_front(&GMLoginScene::onLoginAnswer, this, "httpLoginFB", Credentials{}));
}

void GMLoginScene::askAccountService(const Query& query, engine::http::ResponseHandler onAnswer) {
    engine::http::get(
        query, engine::whileAlive(this, [this, onAnswer = std::move(onAnswer)](const Response& response) {
            if (isOnStage()) {
                onAnswer(response);
            }
        }));
}

void GMLoginScene::onLoginAnswer(const char* logLabel, const Credentials& credentials,
                                 const Response& response) {
    const auto answer = response.succeeded ? JsonView::parse(response.body) : std::nullopt;
    if (!answer) {
        showDialogServerOff();
        return;
    }
    engine::log::info("{} :: {}", logLabel, answer->compact({"signature", "accessToken", "refreshToken"}));

    const JsonView data = (*answer)["data"];
    if (!answer->succeeded() || !data.isObject()) {
        showDialogLoginError(data.text().value_or(""));
        return;
    }
    myData().userName = credentials.userName;
    myData().password = credentials.password;
    storeTokens(data, myData());
    cbHttpLoginResponse();
}

void GMLoginScene::cbHttpLoginResponse() {
    if (!engine::settings::getBool(k_RememberPass, true)) {
        remember("", "");
    } else if (myData().isManualLogin) {
        remember(myData().userName, myData().password);
    }
    connectToServer();
    setCallBackLoginSuccess([this] { callbackLoginSuccessNew(); });
}

void GMLoginScene::showDialogLoginError(const std::string& message) {
    showOnlyBox("login_fail_title", message);
}

void GMLoginScene::showDialogServerOff() {
    showOnlyBox("not_connect_internet_title", text("not_connect_internet_content"));
}

void GMLoginScene::connectToServer() {
    const auto& servers = serverConfig().servers;
    if (servers.empty()) {
        showDialogServerOff();
        return;
    }
    const int last = static_cast<int>(servers.size()) - 1;
    const GMServerConfigData& server = servers[static_cast<std::size_t>(GMCommon::random(0, last))];
    currentRoom().serverId = server.id;
    GMConnection::getInstance().connectToServer(server.host, server.tcpPort);
    schedule(kSilenceTimer, kLongestSilence, [this] { giveUpOnSilentServer(); });
}

// The spinner has no time-out, and no pings go out before the login.
void GMLoginScene::giveUpOnSilentServer() {
    unschedule(kSilenceTimer);
    if (const auto& link = GMConnection::getInstance(); link.isConnected() && !link.getLoginSuccess()) {
        onGMEventConnectionLost({});
    }
}

void GMLoginScene::callbackLoginSuccessNew() {
    const auto zones = engine::create<GMSelectGame>();
    if (zones && isFullMode() && !myData().tournamentId.empty()) {
        zones->setEnterCallback([scene = zones.get()] { announceTournament(scene); });
    }
    GMCommon::replaceScene(this, zones);
}

// There is no session yet to win back, so the player starts again.
void GMLoginScene::onGMEventConnectionLost(GMJsonMessage /*message*/) {
    GMConnection::getInstance().disconnectToServer();
    forceCloseAllDialog();
    showDialogDisconnect();
}

}  // namespace vedo
