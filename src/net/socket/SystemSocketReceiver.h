#pragma once

#include <string_view>
#include <vector>

#include "net/socket/SocketAdapter.h"
#include "net/socket/SocketDescriptor.h"

namespace vedo {

/// Reads a TCP socket and cuts the stream into frames.
class SystemSocketReceiver final : public SocketReceiver {
public:
    SystemSocketReceiver();
    ~SystemSocketReceiver() override;

    /// Called before `start`.
    void setSocket(SharedSocket socket) { socket_ = std::move(socket); }

    /// Takes the next bytes of the stream and queues the frames that they complete.
    /// Stops the receiver when a frame announces an impossible length.
    void updateRecvData(const char* bytes, int count);

private:
    void update() override;
    void updateRecvBuffer();
    void processMessage(std::string_view payload);

    SharedSocket socket_;
    /// The stream from the header of the first incomplete frame on.
    std::vector<char> buffer_;
};

}  // namespace vedo
