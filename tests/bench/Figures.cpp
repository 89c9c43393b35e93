/*
 * Prints the report's figures as aligned lines, each with its target and verdict where it has one.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <cmath>

namespace vedo::bench {
namespace {

void print(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
    // Whole numbers and values from 100 up get no decimals, others from 1 up get one, and smaller
    // ones two: 12.34 prints as 12.3 and 0.256 as 0.26.
    const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 1 ? 1 : 2;
    fmt::print("  {:<58}{:>7.{}f} {:<5}{}\n", what, value, decimals, unit, verdict);
    // Flushed so that each line appears as soon as it is measured.
    std::fflush(stdout);
}

std::string verdict(std::string_view bound, double target, bool met) {
    return fmt::format("{:<15}{}", fmt::format("{} {}", bound, target), met ? "ok" : "MISSED");
}

}  // namespace

void reportAtMost(std::string_view what, double value, double target, std::string_view unit) {
    print(what, value, unit, verdict("at most", target, value <= target));
}

void reportAtLeast(std::string_view what, double value, double target, std::string_view unit) {
    print(what, value, unit, verdict("at least", target, value >= target));
}

void report(std::string_view what, double value, std::string_view unit) {
    print(what, value, unit, "");
}

}  // namespace vedo::bench
