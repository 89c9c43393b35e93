/*
 * Holds one value with a separate slot for each kind of content, and reads it without failing: a
 * wrong kind, a missing key or an index out of range ends in an empty slot or a shared null.
 * Lookups can therefore be chained, as in request.at(4)["info"].text(), with no checks between the
 * steps.
 */
#include "sandbox/base/Value.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace sandbox {
namespace {

// One object for the whole program, because the lookups return references that must outlive the
// call.
const Value& null() {
    static const Value value;
    return value;
}

}  // namespace

Value::Value() = default;
Value::Value(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {}
Value::Value(bool flag) : Value(Kind::Bool, flag ? 1 : 0) {}
Value::Value(double number) : kind_(Kind::Real), real_(number) {}
// Without this overload a string literal would turn into a bool, a conversion the language prefers
// to building a std::string.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(List items) : kind_(Kind::List), items_(std::move(items)) {}
Value::Value(Map fields) : kind_(Kind::Map), fields_(std::move(fields)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<int> Value::asInt() const {
    if (kind_ != Kind::Integer || !std::in_range<int>(integer_)) {
        return std::nullopt;
    }
    return static_cast<int>(integer_);
}

const Value& Value::operator[](std::string_view key) const {
    for (const Field& field : fields_) {
        // The first of two equal keys wins; append adds fields without looking for duplicates.
        if (field.key == key) {
            return field.value;
        }
    }
    return null();
}

const Value& Value::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : null();
}

void append(Map& map, Map more) {
    std::move(more.begin(), more.end(), std::back_inserter(map));
}

std::optional<std::vector<int>> asInts(const Value& value) {
    if (value.kind() != Value::Kind::List) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const Value& item : value.items()) {
        const auto number = item.asInt();
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Text such as "12a" stops the parse before its end and so gives nothing, as do empty text and
    // a number too large for 64 bits.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace sandbox
