#pragma once

#include <cstdint>

#include "sandbox/rules/Combinations.h"

namespace sandbox {

/// As the wire numbers them.
enum class Fault {
    None = 0,
    TreoTranh = 1,  ///< Ate with the lesser of two matches; a win then pays nothing.
    BrokeChan = 2,
    AteDiscarded = 3,
    DiscardedEaten = 4,
    DiscardedTwice = 5,
    WrongDeclaration = 101,
    UnderFourPoints = 103,
};

/// In mode 4-11 a win must make this much, or it costs eleven.
constexpr int kLeastPoints411 = 4;

struct Terms {
    bool treoTranh = false;
    bool mode411 = false;
    bool potOn = false;
};

struct Verdict {
    Combinations declared, wrong, missed;
    Fault fault = Fault::None;
    int points = 0;
    int gaPoints = 0;
    int unitsEach = 0;  ///< Bets that each opponent pays the declarer; negative the other way round.
};

/// Nothing when the list is no declaration at all: an unknown id, or one combination named twice.
std::optional<Verdict> judge(const Combinations& truth, Combinations declared, Terms terms);

/// Each player's change of money. The barred player pays for all, and nobody more than they have.
std::vector<std::int64_t> settle(const std::vector<std::int64_t>& balances, int declarer, std::int64_t each,
                                 std::optional<int> barred);

}  // namespace sandbox
