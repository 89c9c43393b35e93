#pragma once

#include <functional>
#include <string>

/// Secrets in the desktop's keyring. The keyring may be slow or ask to be unlocked, so it is reached from
/// a thread of its own, in the order of the calls. Without one, nothing is remembered and the log says why.
namespace engine::secureStore {

/// Calls `onRead` on the main thread in a later frame, with an empty text when nothing is stored.
void read(const std::string& key, std::function<void(const std::string& secret)> onRead);

/// An empty secret removes the entry.
void write(const std::string& key, const std::string& secret);

/// Reads and writes whose end has not yet reached the main thread.
int pendingCount();

/// Gives writes under way a moment to land, then drops what is left without calling back.
void shutdown();

}  // namespace engine::secureStore
