#pragma once

#include <rapidjson/fwd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vedo {

class JsonDocument;

/// How long the web service may take to connect, and again to answer.
inline constexpr std::chrono::seconds kWebTimeout{8};

/// A value in an answer of the web service, read strictly: unlike `Fields` it converts nothing, so a
/// value of another type counts as missing. It keeps its document alive and is cheap to copy.
class JsonView {
public:
    /// Nothing unless `body` is exactly one JSON value.
    static std::optional<JsonView> parse(const std::string& body);

    /// The null value when there is no such member, or no object.
    JsonView operator[](const char* name) const;
    bool isObject() const;
    std::optional<bool> flag() const;
    std::optional<int> integer() const;
    /// Up to its first NUL.
    std::optional<std::string> text() const;
    std::optional<std::vector<JsonView>> elements() const;

    /// Whether it is an object whose "status" is the integer 0.
    bool succeeded() const { return (*this)["status"].integer() == 0; }

    /// As JSON without blanks, members in their order. Those named in `secrets` show no value, at any depth.
    std::string compact(const std::set<std::string>& secrets = {}) const;

private:
    JsonView(std::shared_ptr<const JsonDocument> document, const rapidjson::Value& value)
        : document_(std::move(document)), value_(&value) {}

    std::shared_ptr<const JsonDocument> document_;
    const rapidjson::Value* value_;
};

/// Leaves `target` as it is when the answer lacks the value.
template <class T>
void assignIfPresent(T& target, std::optional<T> value) {
    if (value) {
        target = std::move(*value);
    }
}

}  // namespace vedo
