#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/ProgressTimer.h"
#include "engine/web/Http.h"
#include "engine/web/ResourceUpdater.h"
#include "ui/GMBaseScene.h"

namespace vedo {

class GMDialogInternet;
struct PackOffer;

/// The first screen. It fetches the configuration, brings the extension pack up to date if this device
/// may have it, loads the sprite sheets and gives way to the login. Until then it has only plain files
/// to draw from.
class GMLoadingScene : public GMBaseScene {
public:
    /// Starts to decode the background on another thread, for the time that the window takes to open.
    static void prepareBackground();

    GMLoadingScene();
    bool init();

protected:
    void onEnter() override;

private:
    /// A sprite sheet, and the key that its frames are registered under.
    struct __GMPlistLoadingData {  // NOLINT(bugprone-reserved-identifier)
        std::string plist;
        std::string key;
    };

    void buildStatusLine();
    void setStatus(std::string status);
    GMDialogInternet* addRetryBox(Callback retry);

    // --- The configuration, and who may have the pack

    void doLoadConfigFromServer();
    /// `url` is the address asked, for the log.
    void onConfigAnswer(const std::string& url, const engine::http::Response& response);
    void considerOffer(const PackOffer& offer);
    void checkWebVersion();
    void onWebVersionAnswer(const engine::http::Response& response);
    void processDataConfig();

    // --- The pack

    void dlResourceEx();
    void onUpdateEvent(const engine::UpdateEvent& event);
    void showUpdateProgress(const engine::UpdateEvent& event);
    void retryUpdate();
    void onLoadEndResEx();

    // --- The sprite sheets

    void initLoadResource();
    void callbackLoadingSuccess(const std::string& plist, const std::string& key);
    void callbackLoadingFail(const std::string& plist, const std::string& key);
    void loadNextSheet();
    void update(float dt) override;
    void updateLoading(float dt);
    void loadFinish();

    engine::Label* statusLabel = nullptr;
    engine::ProgressTimer* progressBar = nullptr;

    bool useDeeplink = false;
    bool connectionRefused = false;
    bool assetUpdate = false;
    /// Owns the listener of its events, which therefore end with it.
    std::unique_ptr<engine::ResourceUpdater> updateManager;
    int updateFailCount = 0;

    std::deque<__GMPlistLoadingData> plistQueue;
    bool resourcesLoaded = false;
    bool barRuns_ = false;
    float elapsedTime = 0;
    int lastPercent = 0;
};

}  // namespace vedo
