#pragma once

#include <gmock/gmock.h>

#include "support/EntrySteps.h"

namespace vedo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr auto kOk = "pop_ok1.png";

/// Goes through loading and the login to the zone selection.
inline void arrive(Player& player, const std::string& userName = "demo01") {
    launchToLogin(player);
    submitLogin(player, userName);
    player.waitForScene<GMSelectGame>();
    player.advance(1);
}

/// Taps, and lets what opens or closes come to rest.
inline void press(Player& player, const std::string& what) {
    player.tap(what);
    player.advance(0.6);
}

inline void useMenu(Player& player, const std::string& entry) {
    press(player, "sl_setting1.png");
    press(player, entry);
}

inline bool isSpinning(const Player& player) {
    return !player.findAll<GMWaitNode>().empty();
}

/// A web answer whose data has these items.
inline std::string itemsAnswer(const std::string& items) {
    return R"({"status":0,"data":{"items":[)" + items + "]}}";
}

}  // namespace vedo::test
