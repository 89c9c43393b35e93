/*
 * Reads fields through a map pointer that is never null: an absent key leads to one shared empty
 * value. Copies of a view share the map.
 */
#include "net/Fields.h"

namespace vedo {
namespace {

const GMMsgPackValue& none() {
    static const GMMsgPackValue kNone;
    return kNone;
}

}  // namespace

Fields::Fields() : Fields(none().asValueMap()) {}

Fields::Fields(const GMValueMap& map) : map_(std::shared_ptr<void>(), &map) {}

Fields::Fields(GMValueMap&& map) : map_(std::make_shared<GMValueMap>(std::move(map))) {}

std::vector<Fields> Fields::maps(const std::string& key) const {
    std::vector<Fields> found;
    for (const auto& element : list(key)) {
        if (element.isMap()) {
            found.push_back(nested(element));
        }
    }
    return found;
}

const GMMsgPackValue& Fields::value(const std::string& key) const {
    const auto found = map_->find(key);
    return found == map_->end() ? none() : found->second;
}

Fields Fields::nested(const GMMsgPackValue& element) const {
    Fields view;
    // Shares the parent's ownership but points at the inner map, so a nested view keeps an owned
    // map alive after its parent is gone.
    view.map_ = {map_, &element.asValueMap()};
    return view;
}

}  // namespace vedo
