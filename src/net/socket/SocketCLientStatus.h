#pragma once

#include <mutex>
#include <vector>

#include "net/socket/SocketStatus.h"

namespace vedo {

/// The status of a link and the changes that the main thread has yet to hear of. Thread-safe.
class SocketCLientStatus {
public:
    SocketStatus get() const;
    void set(SocketStatus status, bool notify);
    /// Back to `NONE`, forgetting the pending changes.
    void clear();
    void popAllStatus(std::vector<SocketStatusEvent>& changes);
    bool hasPending() const;

private:
    mutable std::mutex mutex_;
    SocketStatus status_ = SocketStatus::NONE;
    std::vector<SocketStatusEvent> pending_;
};

}  // namespace vedo
