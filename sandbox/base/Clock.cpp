/*
 * Fires due calls in time order, each with the clock standing at its own due time, and only then
 * moves to the end.
 */
#include "sandbox/base/Clock.h"

#include <algorithm>

namespace sandbox {

void Clock::advance(Millis time) {
    const Millis end = now_ + std::max(time, 0ms);
    while (!due_.empty() && due_.begin()->first.first <= end) {
        // Removed before it is called, so the call can restart its timer. A timer started here
        // that falls due by the end still fires in this loop.
        const auto timer = due_.extract(due_.begin());
        now_ = timer.key().first;
        timer.mapped()();
    }
    now_ = end;
}

void Timer::start(Millis delay, std::function<void()> call) {
    cancel();
    key_.emplace(clock_.now_ + std::max(delay, 0ms), ++clock_.started_);
    clock_.due_.emplace(*key_, std::move(call));
}

void Timer::cancel() {
    if (key_) {
        clock_.due_.erase(*key_);
        key_.reset();
    }
}

bool Timer::running() const {
    // A fired timer keeps its key, so the map decides.
    return key_ && clock_.due_.contains(*key_);
}

Millis Timer::remaining() const {
    return running() ? key_->first - clock_.now_ : 0ms;
}

}  // namespace sandbox
