/*
 * Looks up the registered factories to make screens and the jackpot window, and the registered
 * type tests to recognise a running scene.
 */
#include "ui/Router.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace vedo {
namespace {

const char* screenName(Screen screen) {
    // In the order of Screen, whose value is the index: TournamentLobby is 4. A new screen needs
    // its name here, or at() throws.
    constexpr std::array kNames{"loading", "login", "zone selection", "lobby", "tournament lobby", "table"};
    return kNames.at(static_cast<std::size_t>(screen));
}

}  // namespace

Ref<GMBaseScene> Router::make(Screen screen) const {
    const auto found = routes_.find(screen);
    Ref<GMBaseScene> scene = found != routes_.end() ? found->second.make() : nullptr;
    if (!scene) {
        engine::log::warn("The {} screen cannot be opened", screenName(screen));
    }
    return scene;
}

Ref<GMDialogExtend> Router::makeJackpotWindow(GMBaseScene* host) const {
    // Calling an empty std::function would throw, so an unregistered window becomes null.
    Ref<GMDialogExtend> window = makeJackpotWindow_ ? makeJackpotWindow_(host) : nullptr;
    if (!window) {
        engine::log::warn("The jackpot window cannot be opened");
    }
    return window;
}

void Router::open(Screen screen, GMBaseScene* from) const {
    GMCommon::replaceScene(from, make(screen));
}

bool Router::is(const GMBaseScene* scene, Screen screen) const {
    const auto found = routes_.find(screen);
    return found != routes_.end() && found->second.matches(scene);
}

const char* Router::nameOf(const GMBaseScene* scene) const {
    // Searched from the end, so a scene that matches two routes through inheritance gets the later
    // one: TournamentLobby before Lobby.
    const auto found = std::find_if(routes_.rbegin(), routes_.rend(),
                                    [scene](const auto& entry) { return entry.second.matches(scene); });
    return found != routes_.rend() ? screenName(found->first) : "unnamed";
}

}  // namespace vedo
