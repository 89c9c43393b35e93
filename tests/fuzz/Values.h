#pragma once

#include "Fuzzing.h"
#include "net/GMMsgPackValue.h"

namespace fuzzing {

/// Takes every conversion of a value and of all within it, as some handler may.
inline void readEverything(const vedo::GMMsgPackValue& value, int depth) {
    require(depth <= vedo::kMaxValueDepth);
    value.asBool();
    value.asInt();
    value.asInt64();
    value.asFloat();
    value.asString();
    for (const auto& element : value.asValueVector()) {
        readEverything(element, depth + 1);
    }
    for (const auto& [key, member] : value.asValueMap()) {
        readEverything(member, depth + 1);
    }
}

}  // namespace fuzzing
