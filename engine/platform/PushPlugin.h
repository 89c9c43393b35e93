#pragma once

#include <string>

#include "engine/platform/Plugin.h"

namespace engine {

class PushListener {
public:
    virtual ~PushListener() = default;

    virtual void onDeviceIds(const std::string& /*userId*/, const std::string& /*pushToken*/) {}
    virtual void onPushReceived(const std::string& /*message*/) {}
    virtual void onPushOpened(const std::string& /*message*/) {}
};

/// Push notifications.
class PushPlugin : public Plugin<PushListener> {
public:
    /// How much the plug-in writes to the log and shows on screen; 0 is nothing.
    virtual void setLogLevels(int written, int shown) = 0;
    virtual void setSubscribed(bool subscribed) = 0;
    /// Answered by onDeviceIds.
    virtual void requestDeviceIds() = 0;
    /// Whether a notification that arrives while the game is open is shown.
    virtual void setAlertsWhileOpen(bool enabled) = 0;
};

}  // namespace engine
