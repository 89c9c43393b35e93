/*
 * Parses the input as a manifest and aborts if a listed name leaves the folder, or if its URL
 * holds ?, # or a space after packageUrl.
 */
#include "Fuzzing.h"
#include "engine/web/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto manifest = engine::Manifest::parse(fuzzing::bytesOf(data, size))) {
        for (const auto& [name, file] : manifest->files) {
            fuzzing::requireInsideFolder(name);
            fuzzing::require(manifest->urlOf(name).find_first_of("?# ", manifest->packageUrl.size()) ==
                             std::string::npos);
        }
    }
    return 0;
}
