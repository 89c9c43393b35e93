#pragma once

#include "support/EntrySteps.h"
#include "support/Journey.h"

namespace vedo::test {

/// Goes through loading and the login to the zone selection.
inline void arrive(Player& player, const std::string& userName = "demo01") {
    launchToLogin(player);
    submitLogin(player, userName);
    player.waitForScene<GMSelectGame>();
    player.advance(1);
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
