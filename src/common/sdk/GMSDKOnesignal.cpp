/*
 * The constructor registers this object as the push listener, so it is in place before initSDK()
 * starts the plugin.
 */
#include "common/sdk/GMSDKOnesignal.h"

#include "engine/platform/Plugins.h"

namespace vedo {

GMSDKOnesignal::GMSDKOnesignal() {
    engine::plugins::push().setListener(this);
}

void GMSDKOnesignal::initSDK() {
    auto& push = engine::plugins::push();
    push.start();
    push.setLogLevels(0, 0);
    push.setSubscribed(true);
    push.requestDeviceIds();
    push.setAlertsWhileOpen(true);
}

}  // namespace vedo
