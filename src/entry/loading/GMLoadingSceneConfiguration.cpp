/*
 * Fetches the configuration and decides whether this device takes the extension pack. The answer
 * is stored in `serverConfig()`, and `considerOffer` turns its offer into `assetUpdate`, if need
 * be after a second request to the service. All paths, failed requests included, meet in
 * `processDataConfig`, which asks for a retry, starts the pack update or goes straight to the
 * sprite sheets. It must run once for each configuration request, since it starts the next stage.
 */
#include "common/GMEngine.h"
#include "common/Query.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "entry/JsonView.h"
#include "entry/loading/Configuration.h"
#include "entry/loading/GMLoadingScene.h"
#include "net/GMConnection.h"
#include "ui/dialogs/link/GMDialogInternet.h"

namespace vedo {
namespace {

namespace http = engine::http;
namespace settings = engine::settings;

constexpr auto kDistributionId = "7d1f0c3e-6a2b-4e95-b8d4-0c6e2f9a1b37";
constexpr auto kApplicationId = "c2e8a4f1-3b7d-4a06-9e5c-81f4d0b6a72e";

/// The setting that marks a device as admitted to the pack for good. Unset, it reads as its own name.
constexpr auto kWebMarkKey = "gamelinkWeb";
// Must be neither empty nor equal to the key: `considerOffer` takes an empty mark for a refusal,
// and the key itself for a mark that was never set.
constexpr auto kWebMark = "admitted";

}  // namespace

void GMLoadingScene::doLoadConfigFromServer() {
    const Query query = Query(serverConfig().webHost + "/acs", "get-bid")
                            .add("versionId", serverConfig().versionCode)
                            .add("platformId", GMEngine::getInstance().getDeviceType())
                            .add("distId", kDistributionId)
                            .add("appId", kApplicationId);
    engine::log::info("doLoadConfigFromServer :: url :: {}", query.url());
    http::get(query,
              engine::whileAlive(this, std::bind_front(&GMLoadingScene::onConfigAnswer, this, query.url())));
}

void GMLoadingScene::onConfigAnswer(const std::string& url, const http::Response& response) {
    if (response.succeeded) {
        // The configuration is stored before the offer is weighed, because the steps after it read
        // their addresses and `locate` from `serverConfig()`.
        considerOffer(readConfiguration(response.body, serverConfig()));
    } else {
        // The player sees only "no network", so the log is where a wrong address or a failing service shows.
        if (response.status != 0) {
            engine::log::warn("doLoadConfigFromServer :: HTTP {} from {}", response.status, redactUrl(url));
        } else {
            engine::log::warn("doLoadConfigFromServer :: no answer from {} : {}", redactUrl(url),
                              response.error);
        }
        // Set before `processDataConfig`, whose retry box takes this flag when it is created. Each
        // failure sets it anew, so an earlier refusal does not linger.
        connectionRefused = response.error.find("Connection refused") != std::string::npos;
        processDataConfig();
    }
}

// Without "pt", `assetUpdate` keeps its value; with an empty one it becomes false. A text such as
// "abc" sets it to true, unless a deep link is required and none is stored. In that case the saved
// mark decides, or the service if there is no mark yet.
void GMLoadingScene::considerOffer(const PackOffer& offer) {
    assignIfPresent(useDeeplink, offer.useDeeplink);
    const bool offered = offer.pt && !offer.pt->empty();
    if (offer.pt) {
        assetUpdate = offered && (!useDeeplink || !settings::getString(kGameDeeplink).empty());
    }
    if (offered && !assetUpdate) {
        const std::string mark = settings::getString(kWebMarkKey, kWebMarkKey);
        if (mark == kWebMarkKey) {
            checkWebVersion();
            // `onWebVersionAnswer` carries on from here; falling through would run
            // `processDataConfig` twice.
            return;
        }
        assetUpdate = !mark.empty();
    }
    processDataConfig();
}

void GMLoadingScene::checkWebVersion() {
    const Query query(serverConfig().caService, "prkyadre");
    engine::log::info("checkWebVersion :: url :: {}", query.url());
    http::get(query, engine::whileAlive(this, std::bind_front(&GMLoadingScene::onWebVersionAnswer, this)));
}

// Only an admission is saved. After a refusal or a failed request the mark stays unset, so the
// service is asked again next time, and the start goes on without the update.
void GMLoadingScene::onWebVersionAnswer(const http::Response& response) {
    const auto answer = response.succeeded ? JsonView::parse(response.body) : std::nullopt;
    if (answer && answer->succeeded()) {
        settings::setString(kWebMarkKey, kWebMark);
        settings::flush();
        assetUpdate = true;
    }
    processDataConfig();
}

void GMLoadingScene::processDataConfig() {
    // An empty `locate` means that no usable configuration has been stored, whether the request
    // failed or the answer lacked it. The retry begins again with the request.
    if (serverConfig().locate.empty()) {
        addRetryBox([this] { doLoadConfigFromServer(); })->Show();
        return;
    }
    // The match is exact: any other value, "vn" included, forces IPv6. This happens before the
    // loading starts, and so before the login can open.
    if (serverConfig().locate != "VN") {
        GMConnection::getInstance().ForceIPv6(true);
    }
    if (assetUpdate) {
        dlResourceEx();
    } else {
        initLoadResource();
    }
}

}  // namespace vedo
