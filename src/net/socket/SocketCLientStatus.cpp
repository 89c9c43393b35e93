/*
 * Keeps the status and its unreported changes under one mutex; `set` gathers changes in order
 * until `popAllStatus` hands them over.
 */
#include "net/socket/SocketCLientStatus.h"

namespace vedo {

SocketStatus SocketCLientStatus::get() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

void SocketCLientStatus::set(SocketStatus status, bool notify) {
    const std::lock_guard lock(mutex_);
    // Setting the same status again queues nothing, so a listener hears only of real changes.
    if (notify && status != status_) {
        pending_.push_back({status_, status});
    }
    status_ = status;
}

void SocketCLientStatus::clear() {
    const std::lock_guard lock(mutex_);
    // This reset is not queued itself, and the next change is recorded as starting from `NONE`.
    status_ = SocketStatus::NONE;
    pending_.clear();
}

void SocketCLientStatus::popAllStatus(std::vector<SocketStatusEvent>& changes) {
    const std::lock_guard lock(mutex_);
    changes.insert(changes.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

bool SocketCLientStatus::hasPending() const {
    const std::lock_guard lock(mutex_);
    return !pending_.empty();
}

}  // namespace vedo
