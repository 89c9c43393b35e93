/*
 * Clamps 64-bit sums and products at the limits instead of letting them wrap, and reads a number
 * from the front of a text, ignoring what follows it.
 */
#include "net/Numbers.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>

namespace vedo {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr auto kDigits = "0123456789";

}  // namespace

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Addition overflows only when both operands have the same sign, so the sign of `a` alone
        // tells which limit was passed.
        return a < 0 ? Limits::min() : Limits::max();
    }
    return sum;
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
    }
    return product;
}

std::int64_t leadingInteger(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

double leadingDecimal(std::string text, std::size_t maxDecimals) {
    // Cutting at the first other letter keeps "inf", "nan" and hexadecimal from being numbers.
    text.resize(std::min(text.size(), text.find_first_not_of(" \t\r\n+-.eE0123456789")));
    if (const auto point = text.find('.'); point != std::string::npos) {
        const auto decimals = std::min(text.size(), text.find_first_not_of(kDigits, point + 1)) - point - 1;
        if (decimals > maxDecimals) {
            // Digits are cut, not rounded, and an exponent behind them stays. With `maxDecimals`
            // 2, "1.239" has its point at 1 and 3 decimals, so one character goes from index 4 and
            // "1.23" remains.
            text.erase(point + 1 + maxDecimals, decimals - maxDecimals);
        }
    }
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, kPlainLocale);
}

}  // namespace vedo
