#include "ui/actions/Counting.h"

#include <algorithm>

namespace vedo {

std::int64_t countBetween(std::int64_t from, std::int64_t to, double t) {
    if (t >= 1 || t <= 0) {
        return t >= 1 ? to : from;
    }
    const auto start = static_cast<double>(from);
    const double value = start + (static_cast<double>(to) - start) * t;
    const auto [low, high] = std::minmax(from, to);
    // Compared before it is converted: near the limits a double may not fit an integer.
    if (value <= static_cast<double>(low)) {
        return low;
    }
    return value >= static_cast<double>(high) ? high : static_cast<std::int64_t>(value);
}

}  // namespace vedo
