/*
 * Collects the log while a test runs and turns forbidden traces in it into test failures. A
 * listener appends each line and sets aside errors about missing assets, while the test registers
 * secrets and excuses. report() comes last: it checks the assets, then searches the log and the
 * files below a folder for the secrets.
 */
#include "support/Audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/io/Files.h"

namespace vedo::test {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;

// Counted in bytes: six are enough, five are not.
constexpr std::size_t kShortestSecret = 6;

bool reportsMissingAsset(std::string_view line) {
    // Parts of the engine's own messages, matched with their case; new wording there has to be
    // followed here.
    constexpr std::string_view kSigns[] = {"not created", "No text under the key", "File not found",
                                           "Cannot read the font"};
    return std::any_of(std::begin(kSigns), std::end(kSigns),
                       [line](auto sign) { return line.find(sign) != line.npos; });
}

/// Digits within a longer number, such as a time, are there by chance.
bool holds(const std::string& bytes, const std::string& secret) {
    constexpr std::string_view kDigits = "0123456789";
    const bool isNumber = secret.find_first_not_of(kDigits) == std::string::npos;
    const auto isDigitAt = [&](std::size_t place) {
        return place < bytes.size() && kDigits.find(bytes[place]) != std::string_view::npos;
    };
    // Moves on by one byte, so overlapping finds are seen too.
    for (auto at = bytes.find(secret); at != std::string::npos; at = bytes.find(secret, at + 1)) {
        // The secret 123456 is found in "id=123456," but not in "91234567". One that contains any
        // other character counts wherever it appears.
        if (!isNumber || !((at > 0 && isDigitAt(at - 1)) || isDigitAt(at + secret.size()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

Audit::Audit()
    : listener_([this](Level level, std::string_view line) {
          // The listener is the last member, so the mutex and the containers used here exist
          // before it and outlive it.
          const std::lock_guard lock(mutex_);
          log_.append(line).push_back('\n');
          if (level == Level::Error && reportsMissingAsset(line)) {
              missing_.emplace(line);
          }
      }) {
    // The variable only has to exist; even an empty value turns on debug output.
    engine::log::setConsoleLevel(std::getenv("VEDO_LOG") ? Level::Debug : Level::Error);
}

std::string Audit::log() const {
    const std::lock_guard lock(mutex_);
    return log_;
}

void Audit::keepSecret(const std::string& secret) {
    if (secret.size() >= kShortestSecret) {
        secrets_.insert(secret);
    }
}

void Audit::report(const fs::path& home) const {
    std::unique_lock lock(mutex_);
    for (const std::string& line : missing_) {
        // An excuse matches any part of the line.
        if (std::none_of(excused_.begin(), excused_.end(),
                         [&](const auto& part) { return line.find(part) != line.npos; })) {
            ADD_FAILURE() << line;
        }
    }
    // log() takes the same mutex, which is not recursive, so keeping it here would deadlock.
    lock.unlock();

    reportSecretsIn(log(), "the log");
    for (const auto& file : fs::recursive_directory_iterator(home)) {
        // Pictures are skipped; a file that cannot be read counts as empty.
        if (file.is_regular_file() && file.path().extension() != ".png") {
            reportSecretsIn(engine::files::read(file.path()).value_or(""), file.path());
        }
    }
}

void Audit::reportSecretsIn(const std::string& bytes, const std::string& place) const {
    for (const std::string& secret : secrets_) {
        if (holds(bytes, secret)) {
            ADD_FAILURE() << "The secret \"" << secret << "\" is in " << place;
        }
    }
}

}  // namespace vedo::test
