/*
 * Runs `update` on a detached thread that holds its own reference, so the adapter outlives its
 * owner's release.
 */
#include "net/socket/SocketAdapter.h"

#include <thread>

namespace vedo {

void SocketAdapter::start() {
    if (!running_.exchange(true)) {
        std::thread([self = retained(this)] { self->updateThread(); }).detach();
    }
}

void SocketAdapter::stop() {
    setRunning(false);
    pool_->clear();
}

void SocketAdapter::updateThread() {
    update();
    setRunning(false);
}

}  // namespace vedo
