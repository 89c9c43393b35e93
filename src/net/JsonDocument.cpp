/*
 * Reads JSON text into a RapidJSON document under stricter rules than the library's own. The
 * document is its own parse handler: the reader reports each element to it, and a `false` from
 * `StartObject`, `StartArray` or `RawNumber` stops the parse and makes `read` fail.
 */
#include "net/JsonDocument.h"

#include <charconv>
#include <cmath>

#include "net/GMMsgPackValue.h"
#include "net/Numbers.h"

namespace vedo {
namespace {

template <class Integer>
bool parseWhole(std::string_view digits, Integer& result) {
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, result);
    // The whole text must be used up, or "1.5" would pass as 1.
    return parsed.ec == std::errc() && parsed.ptr == end;
}

}  // namespace

bool JsonDocument::read(const std::string& text) {
    bool complete = false;
    auto generate = [&](rapidjson::Document& /*self*/) {
        // Iterative parsing spares the call stack, and numbers as strings route each one through
        // `RawNumber`.
        constexpr auto kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::StringStream stream(text.c_str());
        // The stream ends at a NUL character, so the position check rejects text with one inside.
        complete =
            !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError() && stream.Tell() == text.size();
        return complete;
    };
    Populate(generate);
    return complete;
}

bool JsonDocument::StartObject() {
    return ++depth_ <= kMaxValueDepth && Base::StartObject();
}

bool JsonDocument::StartArray() {
    return ++depth_ <= kMaxValueDepth && Base::StartArray();
}

bool JsonDocument::RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    const std::string_view digits(text, length);
    if (std::int64_t whole = 0; parseWhole(digits, whole)) {
        return Int64(whole);
    }
    // Values above the signed range wrap: 18446744073709551615 becomes -1.
    if (std::uint64_t whole = 0; parseWhole(digits, whole)) {
        return Int64(static_cast<std::int64_t>(whole));
    }
    const double number = leadingDecimal(std::string(digits));
    return std::isfinite(number) && Double(number);
}

}  // namespace vedo
