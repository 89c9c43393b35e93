#include "engine/web/PackFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/io/Files.h"
#include "engine/web/Archive.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInstalledManifest = "project.manifest";
constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{256} << 20U;

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> readIfPresent(const fs::path& path) {
    return files::exists(path) ? files::read(path) : std::nullopt;
}

std::optional<std::string> readIfRight(const fs::path& path, const Manifest::File& file) {
    auto bytes = readIfPresent(path);
    return bytes && sha256(*bytes) == file.sha256 ? std::move(bytes) : std::nullopt;
}

fs::path absoluteWithoutSlash(const std::string& folder) {
    std::error_code error;
    return (fs::absolute(folder, error) / "").lexically_normal().parent_path();
}

/// Atomic where the file system can exchange two folders. Elsewhere the old one steps aside first, and
/// a kill at that instant leaves no pack rather than half of one.
bool replaceFolder(const fs::path& target, const fs::path& source, const fs::path& aside) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    const bool steppedAside = std::rename(target.c_str(), aside.c_str()) == 0;
    const bool replaced = std::rename(source.c_str(), target.c_str()) == 0;
    if (steppedAside && !replaced) {
        std::error_code error;
        fs::rename(aside, target, error);
    }
    return replaced;
}

}  // namespace

PackFolder::PackFolder(const std::string& folder)
    : pack_(absoluteWithoutSlash(folder)), scratch_(pack_.string() + ".update"), draft_(scratch_ / "draft") {}

std::string PackFolder::intactVersion() const {
    const auto manifest = Manifest::parse(readIfPresent(pack_ / kInstalledManifest).value_or(""));
    const auto isIntact = [this](const auto& entry) {
        return entry.second.compressed || readIfRight(pack_ / entry.first, entry.second);
    };
    return manifest && std::all_of(manifest->files.begin(), manifest->files.end(), isIntact)
               ? manifest->version
               : "";
}

std::set<std::string> PackFolder::beginDraft(const Manifest& manifest) const {
    std::error_code error;
    fs::remove_all(scratch_, error);

    std::set<std::string> missing;
    for (const auto& [name, file] : manifest.files) {
        const auto kept = file.compressed ? std::nullopt : readIfRight(pack_ / name, file);
        if (!kept || !files::write(draft_ / name, *kept)) {
            missing.insert(name);
        }
    }
    return missing;
}

std::string PackFolder::downloadPath(const std::string& name) const {
    // By hash, so that no name can collide with another download's temporary file.
    return scratch_ / "downloads" / sha256(name);
}

PackFolder::Verdict PackFolder::accept(const std::string& name, const Manifest::File& file) const {
    const auto bytes = readIfRight(downloadPath(name), file);
    std::error_code error;
    fs::remove(downloadPath(name), error);
    if (!bytes) {
        return Verdict::WrongHash;
    }
    if (!file.compressed) {
        return files::write(draft_ / name, *bytes) ? Verdict::Accepted : Verdict::Unwritable;
    }
    const fs::path folder = (draft_ / name).parent_path();
    const auto save = [&folder](const std::string& entry, std::string_view contents) {
        return files::write(folder / entry, contents);
    };
    return unpackZip(*bytes, kMaxUnpackedBytes, save) ? Verdict::Accepted : Verdict::BadArchive;
}

bool PackFolder::install(const std::string& manifestText) const {
    if (!files::write(draft_ / kInstalledManifest, manifestText) ||
        !replaceFolder(pack_, draft_, scratch_ / "previous")) {
        return false;
    }
    std::error_code error;
    fs::remove_all(scratch_, error);
    return true;
}

}  // namespace engine
