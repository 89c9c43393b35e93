#pragma once

#include <span>

#include "net/socket/SocketAdapter.h"
#include "net/socket/SocketDescriptor.h"

namespace vedo {

/// Writes each queued payload to a TCP socket as one frame.
class SystemSocketSender final : public SocketSender {
public:
    ~SystemSocketSender() override;

    /// Called before `start`.
    void setSocket(SharedSocket socket) { socket_ = std::move(socket); }

private:
    void update() override;
    bool sendAll(std::span<const char> bytes) const;

    SharedSocket socket_;
};

}  // namespace vedo
