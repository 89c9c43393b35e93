#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vedo::test {

/// Keeps the log of a run, and finds in it what no run may do.
class Audit {
public:
    Audit();

    std::string log() const;
    /// One that is too short to tell from chance is ignored.
    void keepSecret(const std::string& secret);
    void allowMissing(const std::string& part) { excused_.push_back(part); }

    /// Fails the running test for each missing asset, and each secret in the log or below `home`.
    void report(const std::filesystem::path& home) const;

private:
    void reportSecretsIn(const std::string& bytes, const std::string& place) const;

    mutable std::mutex mutex_;
    std::string log_;
    std::set<std::string> missing_;
    std::set<std::string> secrets_;
    std::vector<std::string> excused_;
    engine::log::Listener listener_;
};

}  // namespace vedo::test
