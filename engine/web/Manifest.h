#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The description of a resource pack: its version, where it is served, and its files.
struct Manifest {
    struct File {
        /// In lower-case hexadecimal.
        std::string sha256{};
        std::uint64_t size = 0;
        /// A zip archive, whose contents take its place.
        bool compressed = false;

        bool operator==(const File&) const = default;
    };

    std::string version{};
    std::string packageUrl{};
    std::string manifestUrl{};
    std::string versionUrl{};
    std::map<std::string, File> files{};

    /// Nothing when the JSON is malformed or has no version, when a file lacks its hash or size or is
    /// named outside the pack's folder, or when the pack is absurdly large.
    static std::optional<Manifest> parse(std::string_view text);

    std::string urlOf(const std::string& name) const;
};

}  // namespace engine
