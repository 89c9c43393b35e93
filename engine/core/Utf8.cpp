/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is invalid in either
 * direction. Decoding takes at least one byte from the front at each step, so it ends on any
 * input.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLetter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text must not be empty.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Tested before it is removed, so a byte that breaks a sequence is read again as a lead:
        // E2 41 gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    return code >= kSmallestOfLength[length] && isLetter(code) ? code : kReplacement;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string letters;
    // Enough for any text, as each letter uses up at least one byte.
    letters.reserve(text.size());
    while (!text.empty()) {
        letters += takeLetter(text);
    }
    return letters;
}

std::string encode(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const char32_t code = isLetter(letter) ? letter : kReplacement;
        if (code < 0x80) {
            text += static_cast<char>(code);
            continue;
        }
        const int tail = 1 + int{code >= 0x800} + int{code >= 0x10000};
        // The cast keeps the low byte, where the shift has left tail + 1 leading ones. U+20AC has
        // tail 2: E0 with the top bits 2 gives E2, and 82 and AC follow.
        text += static_cast<char>(0xFF80 >> tail | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return text;
}

}  // namespace engine::utf8
