#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/GMCommon.h"
#include "net/Numbers.h"

namespace vedo {
namespace {

constexpr std::uint64_t kQuadrillion = 1'000'000'000'000'000;
constexpr auto kPlainCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890_.";

/// Unsigned, because the smallest value has no positive counterpart.
std::uint64_t magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

std::string compact(std::uint64_t amount) {
    if (amount < 1000) {
        return std::to_string(amount);
    }
    if (static_cast<double>(amount) >= 1e18) {
        return compact(amount / kQuadrillion) + "Q";
    }
    std::string_view letters = "KMBTQ";
    std::uint64_t unit = 1000;
    for (; amount / unit >= 1000; unit *= 1000) {
        letters.remove_prefix(1);
    }
    std::string result = std::to_string(amount / unit);
    if (const auto rest = amount % unit; rest != 0) {
        const auto hundredths = rest / (unit / 100);
        result +=
            hundredths % 10 == 0 ? fmt::format(".{}", hundredths / 10) : fmt::format(".{:02}", hundredths);
    }
    return result + letters.front();
}

bool continuesLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Maps the 26 letters starting at `from` to those starting at `to`.
void changeCase(std::string& text, char from, char to) {
    for (char& c : text) {
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
}

}  // namespace

std::string GMCommon::floatToStr(float value) {
    return fmt::format("{:.7f}", value);
}

std::string GMCommon::doubleToStr(double value) {
    return fmt::format("{:.0f}", value);
}

void GMCommon::addDot(std::string& digits) {
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) {
        digits.insert(digits.begin() + place, '.');
    }
}

std::string GMCommon::addDot(std::int64_t value) {
    std::string digits = std::to_string(magnitude(value));
    addDot(digits);
    return (value < 0 ? "-" : "") + digits;
}

std::string GMCommon::convertMoney(std::int64_t value) {
    return (value < 0 ? "-" : "") + compact(magnitude(value));
}

std::string GMCommon::convertSmartMoney(std::int64_t value) {
    return (value < 0 ? "-" : "+") + compact(magnitude(value));
}

int GMCommon::strToInt(const std::string& text) {
    return saturate<int>(leadingInteger(text));
}

std::int64_t GMCommon::strToLong(const std::string& text) {
    return leadingInteger(text);
}

float GMCommon::strToFloat(const std::string& text) {
    return static_cast<float>(strTodouble(text));
}

double GMCommon::strTodouble(const std::string& text) {
    return leadingDecimal(text);
}

int GMCommon::random(int low, int high) {
    if (low >= high) {
        return low;
    }
    const std::int64_t choices = std::int64_t{high} - low + 1;
    return static_cast<int>(low + choices * std::rand() / (std::int64_t{RAND_MAX} + 1));
}

std::vector<std::string> GMCommon::splitString(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!delimiter.empty()) {
        const auto end = text.find(delimiter, start);
        if (end == std::string::npos) {
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

void GMCommon::replaceString(std::string& text, const std::string& from, const std::string& to) {
    text = fmt::to_string(fmt::join(splitString(text, from), to));
}

void GMCommon::replaceSpace(std::string& text) {
    std::erase(text, ' ');
}

std::string GMCommon::cutString(const std::string& text, std::size_t maxBytes) {
    std::size_t end = std::min(maxBytes, text.size());
    while (end > 0 && continuesLetter(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

void GMCommon::toLower(std::string& text) {
    changeCase(text, 'A', 'a');
}

void GMCommon::toUpper(std::string& text) {
    changeCase(text, 'a', 'A');
}

bool GMCommon::IsSpecialCharacter(const std::string& text) {
    return text.find_first_not_of(kPlainCharacters) != std::string::npos;
}

}  // namespace vedo
