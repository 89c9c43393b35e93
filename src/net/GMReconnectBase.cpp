/*
 * Limits retries with two independent counters, one for failed connects and one for lost links,
 * and leaves the reconnecting to the running screen. Only `connectSuccess` clears both; giving up
 * clears just the counter concerned, so a later attempt gets its full number of retries again.
 */
#include "net/GMReconnectBase.h"

#include "engine/core/Log.h"
#include "net/GMConnection.h"
#include "net/GMSendData.h"
#include "net/RunningScreen.h"

namespace vedo {
namespace {

constexpr int kMaxReconnects = 3;
constexpr int kMaxConnectRetries = 2;

}  // namespace

void GMReconnectBase::connectSuccess() {
    engine::log::info("GMReconnectBase::reconnectToServer:: success");
    GMSendData::getInstance().loginWithToken();
    reconnects_ = 0;
    failedConnects_ = 0;
}

void GMReconnectBase::reconnectToServerIpv4Ipv6() {
    engine::log::info("GMReconnectBase::reconnectToServerIpv4Ipv6::{}", failedConnects_);
    auto* screen = RunningScreen::current();
    if (!screen) {
        return;
    }
    // Calls one and two find 0 and 1 and retry; the third finds 2 and shows the dialog.
    if (failedConnects_ >= kMaxConnectRetries) {
        failedConnects_ = 0;
        screen->showDialogDisconnect();
        return;
    }
    ++failedConnects_;
    screen->reConnectToServer();
}

void GMReconnectBase::reconnectToServer() {
    // Comes before the checks, so the link is closed even when no retry follows.
    GMConnection::getInstance().disconnectToServer();
    auto* screen = RunningScreen::current();
    if (!screen || screen->getSocketEXPIRE()) {
        return;
    }
    if (reconnects_ >= kMaxReconnects) {
        reconnects_ = 0;
        screen->showDialogDisconnect();
        return;
    }
    engine::log::info("GMReconnectBase::reconnectToServer:: request");
    ++reconnects_;
    screen->reConnectToServer();
    screen->showDialogWaitingReconnect();
}

}  // namespace vedo
