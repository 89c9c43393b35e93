#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken promise is a finding, like a crash.
inline void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

/// Judged by where the path ends up, independently of the engine's own rule.
inline void requireInsideFolder(const std::string& name) {
    const std::string path = (std::filesystem::path("/pack") / name).lexically_normal();
    require(path.starts_with("/pack/") && path != "/pack/");
}

}  // namespace fuzzing
