#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "net/socket/SocketAdapter.h"
#include "net/socket/SocketCLientStatus.h"
#include "net/socket/SocketTraffic.h"

namespace vedo {

/// A link that carries frames. Connecting, sending and receiving run on threads of their own; what
/// happens there waits until the main thread calls `processMessage`, inside which all callbacks run.
class SocketClient : public SocketRef {
public:
    /// The payload is only lent to the callback.
    using DataCallback = std::function<void(SocketEvent, SocketData*)>;
    using StatusCallback = std::function<void(SocketEvent, const SocketStatusEvent&)>;

    ~SocketClient() override;

    /// Shuts the link or attempt that there may be and starts a new attempt.
    void connectTo(const std::string& host, int port);
    void closeClient();
    void sendMessage(SocketPayload payload);
    void processMessage();

    void addCallback(DataCallback callback) { onData_ = std::move(callback); }
    void addStatusCallback(StatusCallback callback) { onStatus_ = std::move(callback); }
    SocketStatus getStatus() const { return status_.get(); }
    void setStatus(SocketStatus status, bool notify) { status_.set(status, notify); }
    SocketTraffic traffic() const;

protected:
    /// One try at connecting. It may touch the client only while `isCurrent`.
    struct Attempt {
        std::uint64_t number;
        std::string host;
        int port;
    };

    /// Runs on the attempt's thread; true when the socket is connected.
    virtual bool connectThread(const Attempt& attempt) = 0;

    // These are called with `adapterMutex_` held.
    virtual void createAdapter() = 0;
    /// Hands the connected socket to both adapters.
    virtual void attachSocket() = 0;
    virtual void closeSocket() = 0;
    bool isCurrent(std::uint64_t attemptNumber) const { return attemptNumber == currentAttempt_; }

    /// Guards the adapters, the socket and the attempt number, which the main thread alone changes
    /// and so may read without it. Taken before any other lock, and never held during a callback.
    mutable std::mutex adapterMutex_;
    SocketPtr<SocketSender> sender_;
    SocketPtr<SocketReceiver> receiver_;

private:
    void updateConnection(const Attempt& attempt);
    void processEvent();
    void processRecvMessage();
    void processSocketError();
    void abandonLink();
    void clearAdapter();

    std::uint64_t currentAttempt_ = 0;
    SocketCLientStatus status_;
    DataCallback onData_;
    StatusCallback onStatus_;
};

}  // namespace vedo
