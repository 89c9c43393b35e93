#pragma once

#include "net/socket/SocketClient.h"
#include "net/socket/SocketDescriptor.h"

namespace vedo {

/// A `SocketClient` over TCP, on IPv4 or IPv6.
class SystemSocketClient final : public SocketClient {
public:
    ~SystemSocketClient() override;

    /// Whether the owner counts the link as usable; the socket layer itself never sets it.
    void SetConnected(bool connected) { connected_ = connected; }
    bool IsConnected() const { return connected_; }

private:
    bool connectThread(const Attempt& attempt) override;
    void createAdapter() override;
    void attachSocket() override;
    void closeSocket() override;
    void resetSocket() { socket_.reset(); }

    /// Makes `socket` the client's, so that closing interrupts its connect; false if it is too late.
    bool adopt(const Attempt& attempt, SharedSocket socket);

    SharedSocket socket_;
    bool connected_ = false;
};

}  // namespace vedo
