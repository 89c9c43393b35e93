#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/web/Manifest.h"

namespace engine {

/// A resource pack on disk, and the draft of its next version in a folder beside it. The pack itself
/// changes in one step, in install. Its operations read and hash whole files, so they belong on a worker.
class PackFolder {
public:
    enum class Verdict { Accepted, WrongHash, BadArchive, Unwritable };

    explicit PackFolder(const std::string& folder);

    /// The version of the pack; empty when there is none, or when one of its files is missing or damaged.
    std::string intactVersion() const;

    /// Starts a draft with the files that are already right, and returns the names of the others.
    std::set<std::string> beginDraft(const Manifest& manifest) const;

    std::string downloadPath(const std::string& name) const;
    /// Checks a download and moves it, or what it holds, into the draft.
    Verdict accept(const std::string& name, const Manifest::File& file) const;

    /// Makes the draft the pack, with `manifestText` as the record of what it holds.
    bool install(const std::string& manifestText) const;

private:
    std::filesystem::path pack_;
    std::filesystem::path scratch_;
    std::filesystem::path draft_;
};

}  // namespace engine
