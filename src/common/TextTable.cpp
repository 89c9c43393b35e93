/*
 * Reads a property list into a map and looks texts up there; a second `load` adds to the map and
 * overwrites the keys it shares.
 */
#include "common/TextTable.h"

#include "engine/core/Log.h"
#include "engine/io/Plist.h"

namespace vedo {

void TextTable::load(const std::string& file) {
    file_ = file;
    const engine::Plist table = engine::loadPlist(file);
    for (const auto& [key, value] : table.asDictionary()) {
        texts_[key] = value.asString();
    }
}

std::string TextTable::get(const std::string& key) {
    // Stores an empty text for a missing key, so the next call finds an entry and logs nothing.
    const auto [entry, isNew] = texts_.try_emplace(key);
    if (isNew) {
        engine::log::error("No text under the key [{}] in {}", key, file_);
    }
    return entry->second;
}

std::string TextTable::probe(const std::string& key) const {
    const auto entry = texts_.find(key);
    return entry == texts_.end() ? std::string() : entry->second;
}

}  // namespace vedo
