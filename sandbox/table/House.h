#pragma once

#include "sandbox/accounts/Accounts.h"
#include "sandbox/rules/Deal.h"

namespace sandbox {

/// What all the tables share.
struct House {
    Clock& clock;
    Accounts& accounts;
    std::uint64_t seed = 0;
    bool backgroundActivity = false;
    bool casualComputers = false;

    // Only tests change these.
    int computersPerTable = 3;
    bool computersHeld = false;
    std::optional<DealRig> nextRig = {};
};

}  // namespace sandbox
