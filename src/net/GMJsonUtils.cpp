/*
 * Parses a web answer with `JsonDocument` and copies the tree into values that own their data, so
 * the document may die afterwards. `parseValueMap` relies on `parseObject`, and `getValue`
 * recurses through the map and vector helpers, to a depth that `JsonDocument::read` has already
 * limited.
 */
#include "net/GMJsonUtils.h"

#include <cmath>

#include "net/JsonDocument.h"

namespace vedo {
namespace {

constexpr double kLargestFloat = 3.4028234e38;

}  // namespace

template <class Json>
GMMsgPackValue GMJsonUtils::getValue(const Json& json) {
    if (json.IsObject()) {
        return getValueMap(json);
    }
    if (json.IsArray()) {
        return getValueVector(json);
    }
    if (json.IsBool()) {
        return json.GetBool();
    }
    if (json.IsString()) {
        return json.GetString();
    }
    // Tested before `IsNumber`, which is also true for integers: as a float, 16777217 would become
    // 16777216.
    if (json.IsInt64()) {
        return json.GetInt64();
    }
    if (json.IsNumber()) {
        const double number = json.GetDouble();
        // 0.1 is stored as a float, while 1e39 exceeds the float range and stays a double.
        return std::abs(number) <= kLargestFloat ? GMMsgPackValue(static_cast<float>(number)) : number;
    }
    return {};
}

template <class Json>
GMMsgPackValue GMJsonUtils::getValueMap(const Json& object) {
    GMValueMap map;
    for (const auto& member : object.GetObject()) {
        // The first of two members with the same name wins.
        if (const auto [place, isNew] = map.try_emplace(member.name.GetString()); isNew) {
            place->second = getValue(member.value);
        }
    }
    return map;
}

template <class Json>
GMMsgPackValue GMJsonUtils::getValueVector(const Json& array) {
    GMValueVector vector(array.Size());
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        vector[i] = getValue(array[i]);
    }
    return vector;
}

std::optional<GMValueMap> GMJsonUtils::parseObject(const std::string& text) {
    JsonDocument document;
    if (!document.read(text) || !document.IsObject()) {
        return std::nullopt;
    }
    return std::move(getValueMap<rapidjson::Value>(document).asValueMap());
}

GMValueMap GMJsonUtils::parseValueMap(const std::string& text) {
    return parseObject(text).value_or(GMValueMap{{"status", kStatusUnreadable}});
}

}  // namespace vedo
