/*
 * Queues decoded frames and local notifications in order of arrival, checks the sequence numbers
 * of the frames, and hands the scene one message per call. A frame out of sequence is still queued
 * and delivered, but it also makes the current screen reconnect unless its socket has expired.
 */
#include "net/GMExtensionResponse.h"

#include "common/GMEngine.h"
#include "engine/core/Log.h"
#include "net/EventNames.h"
#include "net/GMConnection.h"
#include "net/RunningScreen.h"

namespace vedo {
namespace {

/// Wraps around at the end of the range, as the server's counter would.
int successor(int index) {
    return static_cast<int>(static_cast<unsigned>(index) + 1);
}

void reportGap() {
    constexpr auto kText = "Error : need reconnect now!";
    engine::log::warn("{}", kText);
    GMEngine::getInstance().displayMessage(kText);
    if (auto* screen = RunningScreen::current(); screen && !screen->getSocketEXPIRE()) {
        screen->reConnectToServer();
        screen->showDialogWaiting();
    }
}

}  // namespace

void GMExtensionResponse::onExtensionResponse(const GMJsonMessage& message) {
    queue_.push_back(message);
}

void GMExtensionResponse::onExtensionResponse(const std::string& bytes, const std::string& /*base*/) {
    auto decoded = GMJsonMessage::decode(bytes);
    if (!decoded) {
        return;
    }
    const auto& message = queue_.emplace_back(std::move(*decoded));
    auto& connection = GMConnection::getInstance();
    if (message.getCMD() == kGMEventPING || message.getIndexMsg() == connection.getCurrentIndexMess()) {
        // With 7 expected, a ping numbered 12 makes 13 the next; any other message numbered 12
        // reports a gap and leaves 7.
        connection.setCurrentIndexMess(successor(message.getIndexMsg()));
    } else {
        reportGap();
    }
}

void GMExtensionResponse::onProcess(RunningScreen* scene) {
    if (queue_.empty() || !scene) {
        return;
    }
    const GMJsonMessage message = std::move(queue_.front());
    // Removed before the handler runs, so a nested call cannot deliver it twice.
    queue_.pop_front();
    scene->callGMEvent(message.getCMD(), message);
}

}  // namespace vedo
