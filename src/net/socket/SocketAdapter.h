#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "net/socket/SocketPool.h"
#include "net/socket/SocketRef.h"

namespace vedo {

/// Each frame starts with the length of its payload, most significant byte first.
inline constexpr std::size_t kFrameHeaderSize = 4;

/// One direction of a link: a thread and the pool that it drains or fills.
class SocketAdapter : public SocketRef {
public:
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    void start();
    /// Asks the thread to end, without waiting for it, and drops what is queued.
    void stop();

    void pushSendMessage(SocketPayload payload) { pool_->push(std::move(payload)); }
    void popAllMessage(std::vector<SocketPayload>& payloads) { pool_->takeAll(payloads); }
    const SocketPool& pool() const { return *pool_; }

protected:
    explicit SocketAdapter(std::unique_ptr<SocketPool> pool) : pool_(std::move(pool)) {}

    /// The thread's work; returns when the adapter is stopped or the link breaks.
    virtual void update() = 0;

    const std::unique_ptr<SocketPool> pool_;

private:
    void updateThread();

    std::atomic<bool> running_ = false;
};

class SocketSender : public SocketAdapter {
protected:
    SocketSender() : SocketAdapter(std::make_unique<SocketPoolSender>()) {}
};

class SocketReceiver : public SocketAdapter {
protected:
    SocketReceiver() : SocketAdapter(std::make_unique<SocketPoolReceiver>()) {}
};

}  // namespace vedo
