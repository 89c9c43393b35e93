#pragma once

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "net/GMConnection.h"
#include "support/Player.h"
#include "ui/Router.h"

namespace vedo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr auto kMe = "demo01";
inline constexpr auto kOk = "pop_ok1.png";
inline constexpr auto kCancel = "pop_cancel1.png";

/// Stands in for a screen of a higher layer.
template <Screen>
class Blank : public GMBaseScene {};

/// A player logged in on a bare scene, from which every route leads to a blank one.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(PlayerOptions options = {}) : player(std::move(options)) {
        player.logIn(kMe);
        router().route<Blank<Screen::Login>>(Screen::Login);
        router().route<Blank<Screen::Lobby>>(Screen::Lobby);
        router().route<Blank<Screen::TournamentLobby>>(Screen::TournamentLobby);
        router().route<Blank<Screen::Table>>(Screen::Table);
        addSprite(&scene(), {kPlainFile, "loading/login_bg.png"}, kScreenCentre, -1);
    }

    GMBaseScene& scene() const { return player.scene(); }

    void serverSends(const std::string& json) {
        player.server().push(kMe, json);
        player.settle();
    }

    /// Lets the animations end.
    void pause() { player.advance(0.5); }

    void look(const std::string& screenshot) {
        pause();
        player.screenshot("ui-" + screenshot);
    }

    /// Taps, and lets what that opens or closes come to rest.
    void answer(const std::string& button) {
        player.tap(button);
        pause();
    }

    /// A button on the scene itself that counts its taps.
    GMButtonFrame* addProbe(Vec2 position = {1100, 80}) {
        auto* probe = addButton(&scene(), kOkButton, position, [this] { ++probeTaps; });
        probe->setName("probe");
        return probe;
    }

    Player player;
    int probeTaps = 0;
};

}  // namespace vedo::test
