#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vedo::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Each prints one line of the report.
void reportAtMost(std::string_view what, double value, double target, std::string_view unit);
void reportAtLeast(std::string_view what, double value, double target, std::string_view unit);
void report(std::string_view what, double value, std::string_view unit);

/// The sections of the report. Each needs a process of its own, and an X display.
void measureTable();
void measureBuildTimes();
void measureRealGame();

/// CPU time of one iteration, by benchmark name; the median where a benchmark is repeated.
using Timings = std::map<std::string, double, std::less<>>;
/// After the small benchmarks: decoding a frame against unpacking its bytes.
void reportDecoding(const Timings& nanoseconds);

}  // namespace vedo::bench
