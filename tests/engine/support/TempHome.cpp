/*
 * Creates the temporary home, points the environment at it and undoes both at the end. Changes go
 * through `setVariable`, which notes the earlier value first, so the destructor can restore the
 * environment before it deletes the folders.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <fstream>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

void assign(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

fs::path makeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "vedo-test-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return path;
}

}  // namespace

TempHome::TempHome() : root_(makeTemporaryFolder()) {
    for (const fs::path& folder : {dataFolder(), configFolder(), root_ / "run"}) {
        fs::create_directories(folder);
    }
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(root_ / "run", fs::perms::owner_all);
    setVariable("HOME", root_);
    setVariable("XDG_DATA_HOME", root_ / "data");
    setVariable("XDG_CONFIG_HOME", root_ / "config");
    setVariable("XDG_RUNTIME_DIR", root_ / "run");
    setVariable("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    setVariable("SDL_AUDIODRIVER", "none");
}

TempHome::~TempHome() {
    // Newest first, because a variable may be set twice: after A, B, C the notes hold A and B, and
    // A must be restored last.
    for (auto entry = previousVariables_.rbegin(); entry != previousVariables_.rend(); ++entry) {
        assign(entry->first, entry->second);
    }
    // With an error code `remove_all` reports failure without throwing from the destructor.
    std::error_code error;
    fs::remove_all(root_, error);
}

void TempHome::provide(const std::string& name, std::string_view contents) const {
    const fs::path path = configFolder() / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

void TempHome::setVariable(const std::string& name, const std::optional<std::string>& value) {
    // Copied before `assign`, since setenv may invalidate what getenv returned.
    const char* previous = std::getenv(name.c_str());
    previousVariables_.emplace_back(
        name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
    assign(name, value);
}

}  // namespace engine::test
