#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "net/socket/SocketData.h"

namespace vedo {

using SocketPayload = std::unique_ptr<SocketData>;

/// A queue of payloads between two threads.
class SocketPool {
public:
    virtual ~SocketPool() = default;

    virtual void push(SocketPayload payload) = 0;
    virtual void clear();
    /// The oldest payload, for pools that can be waited on; null from the others.
    virtual SocketPayload take() { return nullptr; }
    void takeAll(std::vector<SocketPayload>& payloads);

    std::size_t size() const;
    /// How many payloads were ever queued.
    std::size_t total() const;

protected:
    /// The caller holds the mutex.
    void append(SocketPayload payload);

    mutable std::mutex mutex_;
    std::deque<SocketPayload> queue_;

private:
    std::size_t total_ = 0;
};

/// Requests on their way to the sender's thread. Once cleared it accepts nothing more.
class SocketPoolSender final : public SocketPool {
public:
    void push(SocketPayload payload) override;
    void clear() override;
    /// Waits for a payload; null once the pool has been cleared.
    SocketPayload take() override;

private:
    std::condition_variable changed_;
    bool closed_ = false;
};

/// Received payloads on their way to the main thread.
class SocketPoolReceiver final : public SocketPool {
public:
    void push(SocketPayload payload) override;
};

}  // namespace vedo
