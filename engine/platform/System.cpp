/*
 * Finds the user's language in the environment and opens web addresses in the browser through
 * xdg-open. openUrl refuses other addresses first, then either records the address, once
 * runHeadless has been called, or starts the opener as a separate process. Nothing here turns
 * headless mode off again.
 */
#include "engine/platform/System.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

bool headless = false;
std::vector<std::string> openedUrls;

/// Addresses come from the web service. The opener would as readily run a local file.
bool isWebAddress(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        return ::strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // The unsigned byte lets UTF-8 through; as a signed char, bytes above 127 would be negative
    // and count as control characters.
    return (startsWith("http://") || startsWith("https://")) &&
           std::none_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
}

bool launchBrowser(std::string url) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};

    // A browser that inherited the game's sockets would keep them open.
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    // Descriptors from 3 up are closed in the child; input, output and error stay open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log::error("Cannot start {}: {}", opener, std::generic_category().message(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    // Means that the opener started; its exit status is discarded.
    return true;
}

}  // namespace

std::string languageCode() {
    // The first variable that is not empty decides: "pt_BR.UTF-8" gives "pt", while "C.UTF-8" is
    // cut to "C" and gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
            const std::string locale = value;
            const std::string language = locale.substr(0, locale.find_first_of("_.@"));
            return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
        }
    }
    return "en";
}

bool openUrl(const std::string& url) {
    // Checked before headless mode, so a test sees the same refusals.
    if (!isWebAddress(url)) {
        log::warn("Not opening an address that is neither http nor https");
        return false;
    }
    if (headless) {
        openedUrls.push_back(url);
        return true;
    }
    return launchBrowser(url);
}

void runHeadless() {
    headless = true;
}

std::vector<std::string> takeOpenedUrls() {
    return std::exchange(openedUrls, {});
}

}  // namespace engine::platform
