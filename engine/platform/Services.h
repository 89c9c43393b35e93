#pragma once

/// Sound, web, keyring and browser taken together, for the stage and for test harnesses.
namespace engine::services {

/// Sounds and addresses are recorded instead of played and opened.
void runHeadless();

/// Requests, downloads, updates and keyring calls whose results have yet to reach the main thread.
int pendingCount();

/// Ends their threads promptly and drops every callback still held. They start again when next used.
void shutdown();

}  // namespace engine::services
