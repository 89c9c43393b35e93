#pragma once

#include "common/Singleton.h"
#include "engine/platform/PushPlugin.h"

namespace vedo {

/// Switches push notifications on. The game reacts to none of their events.
class GMSDKOnesignal : public Singleton<GMSDKOnesignal>, private engine::PushListener {
public:
    GMSDKOnesignal();
    void initSDK();
};

}  // namespace vedo
