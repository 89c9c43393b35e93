#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class Value;
struct Field;
using List = std::vector<Value>;
using Map = std::vector<Field>;  ///< In the order written.

/// What MessagePack and JSON have in common. Reading it as another kind gives 0, false or empty.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(bool flag);
    template <std::integral Number>
    Value(Number number) : Value(Kind::Integer, static_cast<std::int64_t>(number)) {}
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(List items);
    Value(Map fields);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool flag() const { return kind_ == Kind::Bool && integer_ != 0; }
    std::int64_t integer() const { return kind_ == Kind::Integer ? integer_ : 0; }
    /// Nothing unless it is an integer that fits.
    std::optional<int> asInt() const;
    double real() const { return real_; }
    const std::string& text() const { return text_; }
    const List& items() const { return items_; }
    const Map& fields() const { return fields_; }

    /// Null when there is no such field or item.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

private:
    Value(Kind kind, std::int64_t integer);

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    List items_;
    Map fields_;
};

struct Field {
    std::string key;
    Value value;
};

void append(Map& map, Map more);

template <class Item>
List listOf(const std::vector<Item>& items) {
    return List(items.begin(), items.end());
}

/// Nothing unless it is a list of integers that fit.
std::optional<std::vector<int>> asInts(const Value& value);

/// A whole decimal number, and nothing after it.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace sandbox
