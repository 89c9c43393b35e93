/*
 * Builds a WAV file in memory, its samples all at 0x80, the middle of unsigned eight-bit sound.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine::test {

/// A sound file: eight-bit mono at 8 kHz.
inline std::string silentWave(float seconds) {
    using namespace std::string_literals;
    // Little-endian with the upper two bytes zero, so values must stay below 65536, about eight
    // seconds.
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8U), '\0', '\0'};
    };
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + "\1\0\1\0"s + word(8000) + word(8000) +
           "\1\0\x08\0data"s + word(samples) + std::string(samples, '\x80');
}

}  // namespace engine::test
