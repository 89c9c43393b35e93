#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>

#include "sandbox/base/Random.h"

namespace vedo::test {

inline int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

/// FAULT_SEED chooses another series of faults.
inline std::uint64_t faultSeed() {
    return numberFromEnvironment("FAULT_SEED", 1);
}

/// How many events, answers, inputs or hands a test goes through: FAULT_COUNT, or else a few seconds' worth.
inline int faultCount(int inShortRun) {
    return numberFromEnvironment("FAULT_COUNT", inShortRun);
}

/// One named stream of the run's random choices.
class Chance : public sandbox::Random {
public:
    explicit Chance(std::string_view stream) : Random(faultSeed(), stream) {}

    bool oneIn(int odds) { return between(1, odds) == 1; }

    template <class Items>
    const auto& among(const Items& items) {
        return *std::next(std::begin(items), index(std::size(items)));
    }
    template <class Item>
    Item among(std::initializer_list<Item> items) {
        return *(items.begin() + index(items.size()));
    }
};

}  // namespace vedo::test
