#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace sandbox {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// Simulated time since the epoch, and the timers that wait on it.
class Clock {
public:
    explicit Clock(Millis start) : now_(start) {}

    Millis now() const { return now_; }
    /// Timers due at the same moment fire in the order they were started.
    void advance(Millis time);

private:
    friend class Timer;
    using Key = std::pair<Millis, std::uint64_t>;

    Millis now_;
    std::uint64_t started_ = 0;
    std::map<Key, std::function<void()>> due_;
};

/// One pending call, dropped with its owner. The call may restart or destroy its own timer.
class Timer {
public:
    explicit Timer(Clock& clock) : clock_(clock) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void start(Millis delay, std::function<void()> call);
    void cancel();
    bool running() const;
    Millis remaining() const;

private:
    Clock& clock_;
    std::optional<Clock::Key> key_;
};

}  // namespace sandbox
