/*
 * Runs the socket link to the game server and watches that it stays alive. connectToServer creates
 * the socket client on first use and reuses it afterwards; updateEvent has to run every frame,
 * since it processes the client's messages and drives the pings. Received bytes go on to
 * GMExtensionResponse, the outcome of connecting goes to GMReconnectBase, and a lost link becomes
 * a queued message. Pings are sent only while LoginSuccess is set, and disconnecting clears it.
 */
#include "net/GMConnection.h"

#include "engine/core/Log.h"
#include "net/EventNames.h"
#include "net/GMExtensionResponse.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "net/socket/SocketData.h"
#include "net/socket/SystemSocketClient.h"

namespace vedo {
namespace {

constexpr float kPingSeconds = 5;
constexpr float kIdleTimerLimit = 9999;
// At one ping every 5 seconds, about 250 seconds without a call to ActiveClient stop the pinging.
constexpr int kPingsUntilIdle = 50;
constexpr int kPingNumber = 77;

}  // namespace

void GMConnection::initServer() {
    client_ = makeSocketRef<SystemSocketClient>().release();
    client_->addCallback(std::bind_front(&GMConnection::OnReceiverGMData, this));
    client_->addStatusCallback([this](SocketEvent, const SocketStatusEvent& change) {
        if (change.newStatus == SocketStatus::CONNECTED) {
            OnServerConnection(true);
        } else if (change.newStatus == SocketStatus::CONNECT_FAILED) {
            OnServerConnection(false);
        } else if (change.newStatus == SocketStatus::LOST) {
            OnServerConnectionLost();
        }
    });
}

void GMConnection::connectToServer(const std::string& host, int port) {
    if (client_) {
        // A reused client needs the old session's state cleared: the expected sequence number goes
        // back to 1 and an unanswered ping no longer counts.
        disconnectToServer();
    } else {
        initServer();
    }
    client_->connectTo(host, port);
}

void GMConnection::disconnectToServer() {
    if (!client_) {
        return;
    }
    client_->SetConnected(false);
    client_->closeClient();
    LoginSuccess = false;
    CurrentIndexMess = 1;
    SendedPingRequest = false;
    pingTimer_ = 0;
}

bool GMConnection::isConnected() const {
    return client_ && client_->IsConnected();
}

void GMConnection::sendGMMessage(const std::string& bytes) {
    if (isConnected()) {
        client_->sendMessage(std::make_unique<SocketDataHandle>(bytes));
    }
}

void GMConnection::updateEvent(float dt) {
    if (!client_) {
        return;
    }
    client_->processMessage();
    // Tested after processMessage, whose callbacks may just have reported the link lost and
    // cleared the flag.
    if (!LoginSuccess) {
        return;
    }
    pingTimer_ += dt;
    if (active_ && pingTimer_ > kPingSeconds) {
        keepAlive();
    } else if (pingTimer_ > kIdleTimerLimit) {
        pingTimer_ = 0;
    }
}

void GMConnection::keepAlive() {
    pingTimer_ = 0;
    // Still set means that nothing has cleared it since the last ping, some 5 seconds ago, so the
    // link is taken for dead.
    if (SendedPingRequest) {
        SendedPingRequest = false;
        GMReconnectBase::getInstance().reconnectToServer();
        engine::log::info("GMConnection::pinglost::reconnectToServer");
        return;
    }
    GMSendData::getInstance().ping(kPingNumber);
    SendedPingRequest = true;
    if (++pingCount_ >= kPingsUntilIdle) {
        active_ = false;
        pingCount_ = 0;
    }
}

void GMConnection::ActiveClient() {
    pingCount_ = 0;
    active_ = true;
}

SocketTraffic GMConnection::traffic() const {
    return client_ ? client_->traffic() : SocketTraffic();
}

void GMConnection::OnServerConnection(bool connected) {
    if (connected) {
        client_->SetConnected(true);
        GMReconnectBase::getInstance().connectSuccess();
        return;
    }
    engine::log::info("GMConnection::OnServerConnection::false");
    disconnectToServer();
    // Flips on each failure, before the retry is requested, so two failures in a row restore the
    // first setting.
    forceIPv6_ = !forceIPv6_;
    GMReconnectBase::getInstance().reconnectToServerIpv4Ipv6();
}

void GMConnection::OnServerConnectionLost() {
    client_->SetConnected(false);
    engine::log::info("GMConnection::OnServerConnectionLost");
    setLoginSuccess(false);
    // Queued instead of handled here, so the scene first gets the messages received before the
    // loss.
    GMExtensionResponse::getInstance().onExtensionResponse(GMJsonMessage(kGMEventConnectionLost));
}

void GMConnection::OnReceiverGMData(SocketEvent /*event*/, SocketData* payload) {
    std::vector<char> bytes;
    payload->getBytes(bytes);
    GMExtensionResponse::getInstance().onExtensionResponse({bytes.begin(), bytes.end()}, "base");
}

}  // namespace vedo
