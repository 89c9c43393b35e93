#pragma once

#include <string>
#include <vector>

/// What the program asks of the desktop around it. Main thread only.
namespace engine::platform {

/// The user's language, such as "vi"; "en" when the environment names none.
std::string languageCode();

/// Shows an http or https address in the browser. Anything else is logged and refused.
bool openUrl(const std::string& url);

/// From now on addresses are recorded instead of opened.
void runHeadless();
/// The addresses recorded since the last call, in order.
std::vector<std::string> takeOpenedUrls();

}  // namespace engine::platform
