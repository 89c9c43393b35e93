#pragma once

#include "entry/GMSelectGame.h"
#include "entry/login/GMLoginScene.h"
#include "net/GMSendData.h"
#include "support/Player.h"

namespace vedo::test {

inline PlayerOptions withSwitches(sandbox::Switches switches) {
    PlayerOptions options;
    options.sandbox.switches = std::move(switches);
    return options;
}

inline void launchToLogin(Player& player) {
    player.launch();
    player.waitForScene<GMLoginScene>();
}

inline void submitLogin(Player& player, const std::string& userName = "demo01",
                        const std::string& password = "demo123") {
    player.type("username", userName);
    player.type("password", password);
    player.tap("res_login1.png");
}

inline std::string fieldText(const Player& player, const std::string& name) {
    return dynamic_cast<engine::EditBox&>(player.find(name)).text();
}

/// Reads a box and presses its OK.
inline void acknowledge(Player& player, const std::string& content) {
    player.waitFor(content);
    player.tap("pop_ok1.png");
    player.advance(0.5);
}

/// A build that offers the deal-fixing window opens that with the lobby's button, so there the request
/// is sent without it.
inline void quickPlay(Player& player) {
    if (kEnableDebugSetbai) {
        player.scene().showDialogWaiting();
        GMSendData::getInstance().quickPlay(myData().isRealMoney);
        player.settle();
    } else {
        player.tap("res_quickplay1.png");
    }
}

/// From the zone selection.
inline void enrolInTournament(Player& player) {
    player.tap("sl_sukien1.png");
    player.tap("d_dangky1.png");
    player.waitForText("Đăng ký thành công");
    player.tap("pop_ok1.png");
}

inline void logOut(Player& player) {
    player.pressBack();
    acknowledge(player, text("logout_title"));
    player.waitForScene<GMLoginScene>();
}

}  // namespace vedo::test
