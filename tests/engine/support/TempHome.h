#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::test {

/// A fresh user for one test: temporary home and XDG folders, and no way to the real user's keyring or
/// loudspeakers. It changes the environment, so make it before any thread starts.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    /// The game's writable folder.
    std::filesystem::path dataFolder() const { return root_ / "data/vedo"; }
    /// The folder that is searched before the built assets.
    std::filesystem::path configFolder() const { return root_ / "config/vedo"; }

    /// Puts a file where the game finds it under `name`, in place of any asset of that name.
    void provide(const std::string& name, std::string_view contents) const;

    /// Sets or removes an environment variable until this home is destroyed.
    void setVariable(const std::string& name, const std::optional<std::string>& value);

private:
    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> previousVariables_;
};

}  // namespace engine::test
