/*
 * Resolves names against an ordered list of folders, and reads and writes files whole. exists and
 * read go through find, while write takes its path as it is given. The added folders are shared
 * between threads under a mutex and copied out, so the lock is not held during the search on disk.
 * File system calls report through error codes, which are mostly folded into an empty or false
 * result.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// 128 * 1,048,576 = 134,217,728 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{128} << 20U;

std::mutex addedFoldersMutex;
std::vector<fs::path> addedFolders;

fs::path userFolder(const char* variable, const char* defaultInHome) {
    // The XDG rules say to ignore a relative path.
    if (const char* folder = std::getenv(variable); folder != nullptr && folder[0] == '/') {
        return fs::path(folder) / "vedo";
    }
    const char* home = std::getenv("HOME");
    std::error_code error;
    // Without HOME the current folder takes its place.
    return fs::absolute(home != nullptr ? home : ".", error) / defaultInHome / "vedo";
}

fs::path assetsFolder() {
    std::error_code error;
    // A program at /opt/game/bin/run gets /opt/game/assets. If the link cannot be read, the path
    // is empty and the result is the relative `assets`.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

std::vector<fs::path> searchFolders() {
    static const fs::path assets = assetsFolder();
    std::vector<fs::path> folders{userFolder("XDG_CONFIG_HOME", ".config"), assets};
    const std::lock_guard lock(addedFoldersMutex);
    folders.insert(folders.end(), addedFolders.begin(), addedFolders.end());
    return folders;
}

bool writeDurably(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop drops what was written and goes on
        // with the rest. A call interrupted by a signal is tried again.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    // The data must be on disk before write renames the file into place, or a crash could leave
    // the new name with incomplete contents.
    return ::fdatasync(descriptor) == 0;
}

}  // namespace

std::string writableFolder() {
    const fs::path folder = userFolder("XDG_DATA_HOME", ".local/share");
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string() + '/';
}

void addSearchFolder(const std::string& folder) {
    const std::lock_guard lock(addedFoldersMutex);
    if (std::find(addedFolders.begin(), addedFolders.end(), fs::path(folder)) == addedFolders.end()) {
        addedFolders.emplace_back(folder);
    }
}

std::optional<std::string> find(const std::string& name) {
    // System calls take the name as a C string and would stop at the zero byte, looking up another
    // file than the one named.
    if (name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    for (const fs::path& folder : searchFolders()) {
        // An absolute name replaces the folder.
        const fs::path path = folder / name;
        if (std::error_code error; fs::is_regular_file(path, error)) {
            return path.string();
        }
    }
    return std::nullopt;
}

bool exists(const std::string& name) {
    return find(name).has_value();
}

std::optional<std::string> read(const std::string& name) {
    const auto path = find(name);
    if (!path) {
        log::error("File not found: {}", name);
        return std::nullopt;
    }
    std::error_code error;
    // The size is checked before the buffer is allocated.
    if (const auto size = fs::file_size(*path, error); !error && size <= kMaxFileBytes) {
        std::string bytes(size, '\0');
        // Fails if the file has shrunk since it was measured, so a short read is not returned as
        // whole.
        if (std::ifstream(*path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
            return bytes;
        }
    }
    log::error("Cannot read {}", *path);
    return std::nullopt;
}

bool write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkostemp puts the final name into this string, which rename and unlink then use.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    // The order matters: the old file stays untouched until all the new bytes are synced.
    const bool saved =
        descriptor >= 0 && writeDurably(descriptor, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!saved) {
        // Logged before close and unlink, which could overwrite errno.
        log::error("Cannot write {}: {}", path, std::generic_category().message(errno));
    }
    if (descriptor >= 0) {
        ::close(descriptor);
        if (!saved) {
            ::unlink(temporary.c_str());
        }
    }
    return saved;
}

// Judges the text alone, without looking at the disk. `a/b.png` passes; `a/../b.png` is refused
// although it would end up inside the folder.
bool staysInFolder(std::string_view name) {
    constexpr std::size_t kMaxLength = 512;
    // As an unsigned char, a UTF-8 byte above 127 is not negative and so does not count as a
    // control character.
    const auto isUnsafe = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
    if (name.empty() || name.size() > kMaxLength || name.front() == '/' ||
        std::any_of(name.begin(), name.end(), isUnsafe)) {
        return false;
    }
    const fs::path path(name);
    return std::none_of(path.begin(), path.end(),
                        [](const fs::path& step) { return step == ".." || step == "."; });
}

}  // namespace engine::files
