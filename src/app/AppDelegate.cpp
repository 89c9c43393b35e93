/*
 * Brings the client up in steps that build on each other: the constructor registers the screens,
 * and only then can onLaunched() ask the router for the loading scene. The view must be open
 * before the stage is set up and given that scene.
 */
#include "app/AppDelegate.h"

#include <memory>

#include "app/Routes.h"
#include "common/sdk/GMSDKFacebook.h"
#include "common/sdk/GMSDKInapp.h"
#include "common/sdk/GMSDKOnesignal.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "entry/loading/GMLoadingScene.h"
#include "ui/Router.h"

namespace vedo {

AppDelegate::AppDelegate() {
    registerRoutes();
}

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunched() {
    GMSDKFacebook::getInstance().initSDK();
    GMSDKInapp::getInstance().initSDK();
    GMSDKOnesignal::getInstance().initSDK();

    GMLoadingScene::prepareBackground();
    auto& stage = engine::stage();
    // A view that is already there is reused; if none can be opened, the launch ends here with
    // false.
    if (!stage.hasView() && !stage.openView("Vedo")) {
        return false;
    }
    stage.setFrameInterval(1.0 / 60);
    stage.setDesignSize(kDesignSize, engine::Fit::ExactFit);
    stage.keepScreenOn(true);
    stage.replaceScene(router().make(Screen::Loading));
    return true;
}

engine::Application& createApplication() {
    static std::unique_ptr<AppDelegate> application;
    engine::log::debug("Starting the client");
    // The new delegate is built before the assignment destroys the old one, so both exist for a
    // moment.
    application = std::make_unique<AppDelegate>();
    return *application;
}

}  // namespace vedo
