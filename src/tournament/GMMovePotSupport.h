#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace vedo {

/// Names the scoring combinations (cước) with which the jackpot was hit.
class GMMovePotSupport : public Singleton<GMMovePotSupport> {
public:
    /// "" for an id that names no combination.
    std::string GetDecsByIndex(int id) const;
    std::vector<std::string> namesOf(const std::vector<int>& ids) const;

private:
    void onCreate() override;

    std::map<int, std::string> names_;
};

}  // namespace vedo
