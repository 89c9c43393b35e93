/*
 * Passes payloads between threads under one mutex, oldest first. The sender's thread sleeps in
 * `take` until there is work, while received payloads are collected in one go with `takeAll`.
 * `total_` only grows: emptying the queue does not lower it.
 */
#include "net/socket/SocketPool.h"

#include <algorithm>
#include <iterator>

namespace vedo {

void SocketPool::clear() {
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

void SocketPool::takeAll(std::vector<SocketPayload>& payloads) {
    const std::lock_guard lock(mutex_);
    std::move(queue_.begin(), queue_.end(), std::back_inserter(payloads));
    queue_.clear();
}

std::size_t SocketPool::size() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t SocketPool::total() const {
    const std::lock_guard lock(mutex_);
    return total_;
}

void SocketPool::append(SocketPayload payload) {
    queue_.push_back(std::move(payload));
    ++total_;
}

void SocketPoolSender::push(SocketPayload payload) {
    const std::lock_guard lock(mutex_);
    // After `clear` the payload is simply destroyed on return.
    if (!closed_) {
        append(std::move(payload));
        changed_.notify_one();
    }
}

void SocketPoolSender::clear() {
    const std::lock_guard lock(mutex_);
    queue_.clear();
    closed_ = true;
    // Wakes a thread blocked in `take`, which would otherwise wait for a payload that can no
    // longer be queued.
    changed_.notify_all();
}

SocketPayload SocketPoolSender::take() {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping too, so a push that came earlier is not missed.
    changed_.wait(lock, [this] { return closed_ || !queue_.empty(); });
    if (closed_) {
        return nullptr;
    }
    SocketPayload payload = std::move(queue_.front());
    queue_.pop_front();
    return payload;
}

void SocketPoolReceiver::push(SocketPayload payload) {
    const std::lock_guard lock(mutex_);
    append(std::move(payload));
}

}  // namespace vedo
