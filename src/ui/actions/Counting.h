#pragma once

#include <cstdint>

namespace vedo {

/// The whole number a fraction `t` of the way, rounded toward zero; exact at both ends.
std::int64_t countBetween(std::int64_t from, std::int64_t to, double t);

}  // namespace vedo
