#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace vedo {

/// `value` truncated toward zero and held within the range of `Integer`; NaN gives 0.
template <class Integer, class Number>
Integer saturate(Number value) {
    using Limits = std::numeric_limits<Integer>;
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) {
            return 0;
        }
    }
    if (value >= static_cast<Number>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<Number>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// `a + b` held within 64 bits, for sums of amounts that a server chose.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b);

/// The integer that `text` starts with, after blanks and a sign; 0 when there is none. Saturates.
std::int64_t leadingInteger(const std::string& text);

/// The decimal number that `text` starts with, whatever the locale; 0 when there is none.
double leadingDecimal(std::string text, std::size_t maxDecimals = std::string::npos);

}  // namespace vedo
