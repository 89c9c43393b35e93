#pragma once

#include <string>

/// The player's stored settings, in the writable folder. Each change is saved at once and atomically.
/// A key that is absent, or holds the other kind of value, reads as `fallback`. Main thread only.
namespace engine::settings {

bool getBool(const std::string& key, bool fallback = false);
std::string getString(const std::string& key, const std::string& fallback = {});

void setBool(const std::string& key, bool value);
void setString(const std::string& key, const std::string& value);

/// Saves what an earlier, failed save left unwritten. True when everything is on disk.
bool flush();

}  // namespace engine::settings
