/*
 * Draws the first screen and loads the sprite sheets, one at a time from a queue, while a timed
 * bar fills. Entering the scene sends the configuration request, and the steps that follow it end
 * in `initLoadResource`, which fills the queue and starts the bar. From then on two things run
 * side by side: the load callbacks empty the queue, and `update` moves the bar. The login replaces
 * this scene once the bar is at 100 and `resourcesLoaded` is set, whichever comes last.
 */
#include "entry/loading/GMLoadingScene.h"

#include <fmt/format.h>

#include "common/GMDocsdk.h"
#include "common/GMImageManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/stage/Stage.h"
#include "entry/JsonView.h"
#include "entry/login/GMLoginScene.h"
#include "ui/dialogs/link/GMDialogInternet.h"

namespace vedo {

// `prepareBackground` and `init` must name the same file, or the early decode would be for a
// picture that is not drawn.
constexpr auto kBackground = "loading/login_bg.png";

void GMLoadingScene::prepareBackground() {
    engine::stage().textures().load(kBackground, std::launch::async);
}

GMLoadingScene::GMLoadingScene() {
    engine::http::setTimeouts(kWebTimeout, kWebTimeout);
}

// Not `GMBaseScene::init`: this screen listens to neither touches nor the back key.
bool GMLoadingScene::init() {
    addSprite(this, {kPlainFile, kBackground}, kScreenCentre);
    GMCommon::autoScaleNode(addSprite(this, {kPlainFile, "loading/load_logo.png"}, {640, 362}));

    auto* barFrame = addImage(this, {kPlainFile, "loading/load_progress1.png"}, {640, 97.99});
    GMCommon::autoScaleNode(barFrame);
    // A child of the frame, so it follows the frame's scale and gets no `autoScaleNode` of its
    // own.
    progressBar =
        barFrame->addAt(engine::ProgressTimer::create(frameOf({kPlainFile, "loading/load_progress2.png"}),
                                                      engine::ProgressTimer::Kind::Bar),
                        barFrame->size().centre());
    buildStatusLine();
    return true;
}

void GMLoadingScene::buildStatusLine() {
    // Padded, so that the line keeps its length while the dots grow.
    statusLabel = addLabel(this, "Checking Network    ", {.size = 26}, {640, 44});
    GMCommon::autoScaleNode(statusLabel);
    // One round takes 3 x 0.2 = 0.6 seconds. The text without dots shows only until the first step
    // and does not come back.
    std::vector<act::Step> dots;
    for (const char* status : {"Checking Network.   ", "Checking Network..  ", "Checking Network... "}) {
        dots.push_back(act::after(0.2, [this, status] { statusLabel->setText(status); }));
    }
    statusLabel->run(act::forever(act::sequence(std::move(dots))));
}

void GMLoadingScene::setStatus(std::string status) {
    statusLabel->stopActions();
    statusLabel->setText(std::move(status));
}

GMDialogInternet* GMLoadingScene::addRetryBox(Callback retry) {
    auto* box = add(GMDialogInternet::create(this, connectionRefused), kZoderShadow + 1);
    box->setcbConfirm(std::move(retry));
    return box;
}

void GMLoadingScene::onEnter() {
    GMBaseScene::onEnter();
    doLoadConfigFromServer();
}

// Also runs as the retry after a failed sheet, on a queue that may still hold entries. If the
// second of five sheets fails, three are left and five are added; the repeats cost nothing,
// because `loadNextSheet` passes over what is already loaded.
void GMLoadingScene::initLoadResource() {
    plistQueue.insert(plistQueue.end(), {{kPathCards, kKeyCards},
                                         {kPathRes, kKeyRes},
                                         {kPathPopups, kKeyPopups},
                                         {kPathSelectGame, kKeySelectGame}});
    if (isFullMode()) {
        plistQueue.push_back({kPathGameData, kKeyGameData});
    }
    // `updateLoading` writes only when the percentage changes, and `lastPercent` starts at 0, so
    // the 0 has to be written here.
    setStatus("0 %");
    barRuns_ = true;
    loadNextSheet();
}

void GMLoadingScene::loadNextSheet() {
    auto& images = GMImageManager::getInstance();
    while (!plistQueue.empty()) {
        const __GMPlistLoadingData sheet = std::move(plistQueue.front());
        plistQueue.pop_front();
        if (!images.plistLoaded(sheet.plist)) {
            images.load_plist(
                sheet.plist, sheet.key,
                engine::whileAlive(this, std::bind_front(&GMLoadingScene::callbackLoadingSuccess, this)),
                engine::whileAlive(this, std::bind_front(&GMLoadingScene::callbackLoadingFail, this)));
            return;
        }
    }
    // Each load that starts returns above, so this point is reached only when the queue is empty
    // and no sheet is still on its way.
    resourcesLoaded = true;
}

void GMLoadingScene::callbackLoadingSuccess(const std::string& plist, const std::string& key) {
    engine::log::info("GMLoadingScene::load res success :: {} :: {}", plist, key);
    loadNextSheet();
}

// The chain stops here until the retry runs. `resourcesLoaded` stays false meanwhile, so the bar
// may reach its end but the login does not open.
void GMLoadingScene::callbackLoadingFail(const std::string& plist, const std::string& /*key*/) {
    addRetryBox([this] { initLoadResource(); })->ShowWithMsg("Couldn't load texture : " + plist);
}

void GMLoadingScene::update(float dt) {
    GMBaseScene::update(dt);
    if (barRuns_) {
        updateLoading(dt);
    }
}

// The bar runs on time, and then waits at its end for the last sheet.
void GMLoadingScene::updateLoading(float dt) {
    elapsedTime += dt;
    // Truncated, so 99.9 still counts as 99. The cap keeps the value at exactly 100 however long
    // the last sheet takes, which the test for 100 below relies on.
    const int percent = static_cast<int>(std::min(elapsedTime * 100 / kTimeLoading, 100.0F));
    if (percent != lastPercent) {
        lastPercent = percent;
        statusLabel->setText(fmt::format("{} %", percent));
        progressBar->setPercent(static_cast<float>(percent));
    }
    if (percent == 100 && resourcesLoaded) {
        // Cleared before the scene is replaced, so that a further update cannot open the login
        // twice.
        barRuns_ = false;
        loadFinish();
    }
}

void GMLoadingScene::loadFinish() {
    engine::stage().replaceScene(engine::create<GMLoginScene>());
}

}  // namespace vedo
