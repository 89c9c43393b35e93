#include "entry/login/Base64.h"

#include <cstdint>

namespace vedo {

std::optional<std::string> decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        if (digit == '\r' || digit == '\n') {
            continue;
        }
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = (bits & 0xFFU) << 6U | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>(bits >> bitCount & 0xFFU));
        }
    }
    return bytes;
}

}  // namespace vedo
