/*
 * Unpacks the fuzzer's bytes as a zip and aborts if an entry's path leaves the folder or the
 * contents handed over so far add up to more than 4096 bytes.
 */
#include "Fuzzing.h"
#include "engine/web/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kLimit = 4096;
    std::uint64_t unpacked = 0;
    engine::unpackZip(fuzzing::bytesOf(data, size), kLimit,
                      [&](const std::string& name, std::string_view contents) {
                          fuzzing::requireInsideFolder(name);
                          unpacked += contents.size();
                          fuzzing::require(unpacked <= kLimit);
                          return true;
                      });
    return 0;
}
