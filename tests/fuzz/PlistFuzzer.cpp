/*
 * Parses the input as a property list and walks it recursively, aborting on a number that is not
 * finite or on a non-zero integer whose bool is false or whose string is empty.
 */
#include <cmath>

#include "Fuzzing.h"
#include "engine/io/Plist.h"

namespace {

void readEverything(const engine::Plist& value) {
    fuzzing::require(std::isfinite(value.asDouble()));
    fuzzing::require(value.asInt() == 0 || (value.asBool() && !value.asString().empty()));
    for (const engine::Plist& item : value.asArray()) {
        readEverything(item);
    }
    for (const auto& [key, member] : value.asDictionary()) {
        // Fetched by key although member is at hand, so that the lookup is exercised too.
        readEverything(value[key]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto list = engine::parsePlist(fuzzing::bytesOf(data, size))) {
        readEverything(*list);
    }
    return 0;
}
