#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

/// What the engine's own JSON files, the settings and the manifests, share.
namespace engine::json {

/// Not an object when the text is malformed. Nesting of any depth is safe: the parser keeps its own
/// stack, and the document's values are freed as one pool.
inline rapidjson::Document parse(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document;
}

/// Empty for a value of another kind.
inline std::string text(const rapidjson::Value& value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

/// The null value when there is no such member, or no object.
inline const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value null;
    return object.IsObject() && object.HasMember(name) ? object[name] : null;
}

}  // namespace engine::json
