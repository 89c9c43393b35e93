#pragma once

#include <string>
#include <vector>

#include "ui/Router.h"

namespace vedo::test {

/// The client is made to believe in it, so that it can "change" the password to the real one.
inline constexpr auto kMistakenPassword = "mistaken1";

/// A short way through a screen and its popups.
struct Errand {
    /// Taps `what`, or types into it.
    struct Step {
        std::string what;
        std::string text{};
    };

    Screen screen;
    std::vector<Step> steps{};
    std::string userName = "demo01";
};

/// Together they open every popup and send every web request. The texts must be loaded.
std::vector<Errand> errands();

}  // namespace vedo::test
