#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Fields.h"

// The table often acts on the mere presence of a map or a list, even an empty one. These readers give
// nothing when the key is missing or holds another kind of value.

namespace vedo {

template <class Record>
std::optional<Record> optionalRecord(const Fields& fields, const std::string& key) {
    return fields.hasMap(key) ? std::optional<Record>(fields.map(key)) : std::nullopt;
}

template <class Record>
std::vector<Record> records(const Fields& fields, const std::string& key) {
    const auto maps = fields.maps(key);
    return std::vector<Record>(maps.begin(), maps.end());
}

inline std::optional<std::vector<int>> optionalIntegers(const Fields& fields, const std::string& key) {
    return fields.hasList(key) ? std::optional(fields.integers(key)) : std::nullopt;
}

inline std::optional<std::vector<std::string>> optionalTexts(const Fields& fields, const std::string& key) {
    return fields.hasList(key) ? std::optional(fields.texts(key)) : std::nullopt;
}

}  // namespace vedo
