#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Takes one file of an archive; false stops the unpacking.
using ArchiveSink = std::function<bool(const std::string& name, std::string_view contents)>;

/// Hands each file of a zip archive to `sink`. Fails on a corrupt archive, a name that would leave the
/// folder, or more than `maxBytes` of contents. Links come out as plain files, so none is ever followed.
bool unpackZip(std::string_view archive, std::uint64_t maxBytes, const ArchiveSink& sink);

}  // namespace engine
