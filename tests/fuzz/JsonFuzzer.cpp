/*
 * Parses the input as a JSON value map and converts everything in it, from depth 0.
 */
#include "Values.h"
#include "net/GMJsonUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::readEverything(vedo::GMJsonUtils::parseValueMap(std::string(fuzzing::bytesOf(data, size))), 0);
    return 0;
}
