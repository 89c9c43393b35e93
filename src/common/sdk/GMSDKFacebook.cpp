/*
 * Runs the login through the Facebook plug-in and reports the installation to the Graph service.
 * `login` counts a request and goes on at once or waits for the plug-in, which reports to
 * `onLogin` or `onPermission`. The paths meet in `answerLogin`, which settles one request and
 * calls the callback, so that has to be set before `login`.
 */
#include "common/sdk/GMSDKFacebook.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Constants.h"
#include "common/GMEngine.h"
#include "common/Query.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/Plugins.h"
#include "engine/web/Http.h"
#include "net/Fields.h"
#include "net/GMJsonUtils.h"

namespace vedo {
namespace {

using engine::plugins::facebook;

constexpr auto kProfilePermission = "public_profile";
constexpr auto kInstallReported = "MOBILE_APP_INSTALL_With_ADVERTISER_ID";

void onInstallAnswer(const engine::http::Response& response) {
    if (!response.succeeded) {
        return;
    }
    engine::log::info("quorvin :: MOBILE_APP_INSTALL :: response :: {}", response.body);
    // Any other answer leaves the mark unset, so a later call reports again.
    if (Fields(GMJsonUtils::parseValueMap(response.body)).value("success") == GMMsgPackValue(true)) {
        engine::settings::setBool(kInstallReported, true);
        engine::settings::flush();
    }
}

}  // namespace

GMSDKFacebook::GMSDKFacebook() {
    facebook().setListener(this);
}

void GMSDKFacebook::initSDK() {
    facebook().start();
}

void GMSDKFacebook::login() {
    // Counted first, because a player who is logged in already is answered before `login` returns,
    // and `answerLogin` drops answers while the count is 0.
    ++loginRequested;
    if (isLogin()) {
        continueLoggedIn();
    } else {
        facebook().logIn({kProfilePermission});
    }
}

bool GMSDKFacebook::isLogin() const {
    return facebook().loggedIn();
}

void GMSDKFacebook::logout() {
    if (isLogin()) {
        facebook().logOut();
    }
}

void GMSDKFacebook::onLogin(bool success, const std::string& /*message*/) {
    // Without the count, a login that nobody here asked for could bring up a request for the
    // permission.
    if (success && loginRequested > 0) {
        continueLoggedIn();
    } else {
        answerLogin("");
    }
}

void GMSDKFacebook::onPermission(bool success, const std::string& /*message*/) {
    // The plug-in's success is not enough; the permission must be among those granted. If it is
    // not, the login fails instead of asking again, which could go on without end.
    if (success && checkPermission()) {
        getMyInfo();
    } else {
        answerLogin("");
    }
}

bool GMSDKFacebook::checkPermission() const {
    const auto granted = facebook().grantedPermissions();
    return std::find(granted.begin(), granted.end(), kProfilePermission) != granted.end();
}

void GMSDKFacebook::requestPermission() {
    facebook().askToRead({kProfilePermission});
}

void GMSDKFacebook::continueLoggedIn() {
    if (checkPermission()) {
        getMyInfo();
    } else {
        requestPermission();
    }
}

void GMSDKFacebook::getMyInfo() {
    answerLogin(facebook().accessToken());
}

void GMSDKFacebook::answerLogin(const std::string& accessToken) {
    if (loginRequested == 0) {
        return;
    }
    // Lowered before the callback runs, so a callback that calls `login` again adds a request of
    // its own.
    --loginRequested;
    // A copy, so the callback may set another one while it runs.
    if (const auto callback = getCallBackLogin()) {
        callback(accessToken);
    }
}

void GMSDKFacebook::MOBILE_APP_INSTALL_With_ADVERTISER_ID() {
    const std::string advertisingId = GMEngine::getInstance().getAdvertisingIdInfo();
    if (advertisingId.empty() || engine::settings::getBool(kInstallReported)) {
        return;
    }
    engine::http::send({.url = fmt::format("{}/{}/activities", graphUrl_, kFacebookAppId),
                        .method = engine::http::Method::Post,
                        .headers = {"content-type:application/json"},
                        .body = "event=MOBILE_APP_INSTALL&advertiser_id=" + percentEncode(advertisingId) +
                                "&advertiser_tracking_enabled=1&application_tracking_enabled=1"},
                       onInstallAnswer);
}

}  // namespace vedo
