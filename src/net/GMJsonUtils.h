#pragma once

#include <optional>
#include <string>

#include "common/Singleton.h"
#include "net/GMMsgPackValue.h"

namespace vedo {

/// The "status" of a web answer that could not be read.
inline constexpr int kStatusUnreadable = 999;

/// Turns the JSON of a web answer into the values that server messages are made of.
class GMJsonUtils : public Singleton<GMJsonUtils> {
public:
    /// The members of a JSON object; for any other text, only "status" = `kStatusUnreadable`.
    static GMValueMap parseValueMap(const std::string& text);
    /// The members of a JSON object; nothing for any other text.
    static std::optional<GMValueMap> parseObject(const std::string& text);

private:
    // Templates only to keep the JSON library's value type out of this header.
    template <class Json>
    static GMMsgPackValue getValue(const Json& json);
    template <class Json>
    static GMMsgPackValue getValueMap(const Json& object);
    template <class Json>
    static GMMsgPackValue getValueVector(const Json& array);
};

}  // namespace vedo
