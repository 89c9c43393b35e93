#pragma once

#include "engine/audio/Audio.h"
#include "net/GMConnection.h"
#include "support/Journey.h"
#include "ui/Router.h"

namespace vedo::test {

/// Stands in for a screen of a higher layer.
template <Screen>
class Blank : public GMBaseScene {};

/// A player logged in on a bare scene, from which every route leads to a blank one.
class SceneTest : public Journey {
protected:
    explicit SceneTest(PlayerOptions options = {}) : Journey(std::move(options)) {
        player.logIn(kUser);
        router().route<Blank<Screen::Login>>(Screen::Login);
        router().route<Blank<Screen::Lobby>>(Screen::Lobby);
        router().route<Blank<Screen::TournamentLobby>>(Screen::TournamentLobby);
        router().route<Blank<Screen::Table>>(Screen::Table);
        addSprite(&scene(), {kPlainFile, "loading/login_bg.png"}, kScreenCentre, -1);
    }

    GMBaseScene& scene() const { return player.scene(); }

    /// A button on the scene itself that counts its taps.
    GMButtonFrame* addProbe(Vec2 position = {1100, 80}) {
        auto* probe = addButton(&scene(), kOkButton, position, [this] { ++probeTaps; });
        probe->setName("probe");
        return probe;
    }

    int probeTaps = 0;
};

}  // namespace vedo::test
