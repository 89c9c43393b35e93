#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A value of a property list. Reading never fails: numbers, flags and texts convert into each other,
/// and anything else reads as zero or empty, so `list["metadata"]["scale"].asDouble()` is always safe.
class Plist {
public:
    using Array = std::vector<Plist>;
    using Dictionary = std::map<std::string, Plist, std::less<>>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary>;

    Plist() = default;
    explicit Plist(Value value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(value_); }

    bool asBool() const;
    /// Clamped to the range of int.
    int asInt() const;
    /// Always finite.
    double asDouble() const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    bool contains(std::string_view key) const;
    /// A dictionary's member, or the null value.
    const Plist& operator[](std::string_view key) const;

private:
    Value value_;
};

/// Reads an XML property list; nothing when it is malformed or nested too deeply.
std::optional<Plist> parsePlist(std::string_view bytes);

/// Reads a file found through the search folders. A missing or corrupt one is logged and gives null.
Plist loadPlist(const std::string& file);

}  // namespace engine
