#pragma once

#include <string>
#include <unordered_map>

namespace vedo {

/// The texts of one property-list file, by key.
class TextTable {
public:
    void load(const std::string& file);
    bool empty() const { return texts_.empty(); }

    /// A missing key gives "" and is logged as an error, once.
    std::string get(const std::string& key);
    /// For a key that may well be missing: gives "" quietly.
    std::string probe(const std::string& key) const;

private:
    std::string file_;
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace vedo
