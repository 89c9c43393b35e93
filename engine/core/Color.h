/*
 * Byte colours and their product, which serves as a tint: channels multiply as fractions, alpha
 * included, so white leaves the other colour as it was.
 */
#pragma once

#include <cstdint>

namespace engine {

/// The product of two bytes that each stand for 0 to 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // Adding 127 before the division rounds to the nearest byte: 200 and 200 give 40127 / 255 =
    // 157, where cutting off 40000 / 255 would give 156.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b), modulate(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
