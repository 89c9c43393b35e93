#pragma once

#include <deque>
#include <string>

#include "common/Singleton.h"
#include "net/GMJsonMessage.h"

namespace vedo {

class RunningScreen;

/// The one queue through which server messages and local notifications reach the scenes.
/// It outlives links and scenes: nothing empties it but `onProcess`.
class GMExtensionResponse : public Singleton<GMExtensionResponse> {
public:
    /// Queues a local notification.
    void onExtensionResponse(const GMJsonMessage& message);
    /// Decodes and queues a received frame, and reconnects when its sequence number is not the next.
    void onExtensionResponse(const std::string& bytes, const std::string& base);

    /// Hands the oldest message, if any, to `scene`. Called once a frame.
    void onProcess(RunningScreen* scene);

    bool empty() const { return queue_.empty(); }

private:
    std::deque<GMJsonMessage> queue_;
};

}  // namespace vedo
