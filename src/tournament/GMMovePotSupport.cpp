/*
 * Turns combination ids into their display names, using a table that onCreate fills from the list
 * of combinations.
 */
#include "tournament/GMMovePotSupport.h"

#include "chan/declaration/Combinations.h"
#include "common/Texts.h"

namespace vedo {

void GMMovePotSupport::onCreate() {
    for (const Combination& combination : allCombinations()) {
        names_[combination.id] = text(combination.descriptionKey);
    }
}

std::string GMMovePotSupport::GetDecsByIndex(int id) const {
    const auto found = names_.find(id);
    return found != names_.end() ? found->second : std::string();
}

// The result matches `ids` in order and length. An unknown id leaves an empty string in its place.
std::vector<std::string> GMMovePotSupport::namesOf(const std::vector<int>& ids) const {
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (const int id : ids) {
        names.push_back(GetDecsByIndex(id));
    }
    return names;
}

}  // namespace vedo
