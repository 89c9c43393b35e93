#pragma once

#include <string>

#include "common/Singleton.h"
#include "net/socket/SocketStatus.h"
#include "net/socket/SocketTraffic.h"

namespace vedo {

class SocketData;
class SystemSocketClient;

/// The one link to a game server: connects, sends, feeds the message queue and pings.
/// Main thread only; every callback runs inside `updateEvent`.
class GMConnection : public Singleton<GMConnection> {
public:
    /// Shuts the link, if there is one, and returns at once; `GMReconnectBase` hears the outcome.
    void connectToServer(const std::string& host, int port);
    void disconnectToServer();
    void killConnection() {}
    bool isConnected() const;

    /// Queues one packed request; it is dropped while the link is down.
    void sendGMMessage(const std::string& bytes);

    /// The running scene calls this every frame.
    void updateEvent(float dt);

    /// Reports that the player did something. An idle player's link stops pinging.
    void ActiveClient();
    bool IsActiveClient() const { return active_; }

    bool getSendedPingRequest() const { return SendedPingRequest; }
    void setSendedPingRequest(bool unanswered) { SendedPingRequest = unanswered; }
    bool getLoginSuccess() const { return LoginSuccess; }
    void setLoginSuccess(bool loggedIn) { LoginSuccess = loggedIn; }
    /// The sequence number expected of the next server message.
    int getCurrentIndexMess() const { return CurrentIndexMess; }
    void setCurrentIndexMess(int index) { CurrentIndexMess = index; }
    bool ForceIPv6() const { return forceIPv6_; }
    void ForceIPv6(bool force) { forceIPv6_ = force; }

    SocketTraffic traffic() const;

private:
    void initServer();
    void OnServerConnection(bool connected);
    void OnServerConnectionLost();
    void OnReceiverGMData(SocketEvent event, SocketData* payload);
    void keepAlive();

    /// Never released, so that the program's exit does not wake the socket's threads.
    SystemSocketClient* client_ = nullptr;
    float pingTimer_ = 0;
    bool active_ = true;
    int pingCount_ = 0;
    bool SendedPingRequest = false;
    bool LoginSuccess = false;
    int CurrentIndexMess = 1;
    bool forceIPv6_ = false;
};

}  // namespace vedo
