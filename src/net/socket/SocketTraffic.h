#pragma once

#include <cstddef>

namespace vedo {

/// A snapshot of the link. Compared with the server's own counts, it tells that nothing is in flight.
struct SocketTraffic {
    bool connecting = false;
    bool open = false;
    /// The next pump has something to do: a status change, a frame or a loss to report.
    bool pumpPending = false;
    /// Frames handed to the current link for sending, and complete frames that it has read.
    std::size_t framesQueued = 0;
    std::size_t framesReceived = 0;
};

}  // namespace vedo
