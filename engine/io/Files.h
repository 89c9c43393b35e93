#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The program's files. A relative name is looked for in `$XDG_CONFIG_HOME/vedo/`, then among the built
/// assets, then in the folders added with addSearchFolder; an absolute one stands for itself.
/// Everything here may be called from any thread.
namespace engine::files {

/// `$XDG_DATA_HOME/vedo/`, with its closing slash; made when missing.
std::string writableFolder();

/// Searches `folder` after all the others.
void addSearchFolder(const std::string& folder);

/// The full path of a regular file.
std::optional<std::string> find(const std::string& name);
bool exists(const std::string& name);

/// The file's bytes. One that is missing, unreadable or over 128 MiB is logged as an error.
std::optional<std::string> read(const std::string& name);

/// Replaces the file at `path` whole or not at all, making its folders. A failure is logged.
bool write(const std::string& path, std::string_view bytes);

/// Whether a name from outside, appended to a folder, names something inside that folder.
bool staysInFolder(std::string_view name);

}  // namespace engine::files
