#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/Player.h"

namespace vedo::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline constexpr auto kUser = "demo01";
inline constexpr auto kOk = "pop_ok1.png";
inline constexpr auto kCancel = "pop_cancel1.png";
inline constexpr auto kClose = "pop_close1.png";

/// Longer than any popup takes to open or close.
inline constexpr double kPopupSeconds = 0.6;

/// Taps, and lets what opens or closes come to rest.
inline void press(Player& player, const std::string& what) {
    player.tap(what);
    player.advance(kPopupSeconds);
}

/// The base of the fixtures that follow one player, `kUser`.
class Journey : public testing::Test {
protected:
    explicit Journey(PlayerOptions options = {}) : player(std::move(options)) {}

    void press(const std::string& what) { test::press(player, what); }

    /// Has the server send this event.
    void push(const std::string& json) {
        player.server().push(kUser, json);
        player.settle();
    }

    /// Lets the animations end.
    void pause() { player.advance(kPopupSeconds); }

    void photograph(const std::string& name) {
        pause();
        player.screenshot(name);
    }

    Player player;
};

}  // namespace vedo::test
