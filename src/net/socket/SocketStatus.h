#pragma once

namespace vedo {

enum class SocketStatus { NONE, CONNECTING, CONNECTED, CONNECT_FAILED, LOST, CLOSED };

/// Why a callback of the socket is called.
enum class SocketEvent { MESSAGE, STATUS };

struct SocketStatusEvent {
    SocketStatus oldStatus;
    SocketStatus newStatus;

    bool operator==(const SocketStatusEvent&) const = default;
};

}  // namespace vedo
