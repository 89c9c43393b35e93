#pragma once

#include <functional>
#include <map>

#include "common/Singleton.h"
#include "ui/GMBaseScene.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

enum class Screen { Loading, Login, ZoneSelection, Lobby, TournamentLobby, Table };

/// Lets a screen open one that lies above it and that it cannot name. `app/` says which class each is.
class Router : public Singleton<Router> {
public:
    template <class Scene>
    void route(Screen screen) {
        routes_[screen] = {
            []() -> Ref<GMBaseScene> { return engine::create<Scene>(); },
            [](const GMBaseScene* scene) { return dynamic_cast<const Scene*>(scene) != nullptr; }};
    }
    template <class Window>
    void routeJackpotWindow() {
        makeJackpotWindow_ = [](GMBaseScene* host) -> Ref<GMDialogExtend> {
            return engine::create<Window>(host);
        };
    }

    /// A new scene that is not yet running; null, and a log line, when it cannot be made.
    Ref<GMBaseScene> make(Screen screen) const;
    Ref<GMDialogExtend> makeJackpotWindow(GMBaseScene* host) const;
    /// Puts a new scene in the place of `from`, which stays when that cannot be made.
    void open(Screen screen, GMBaseScene* from) const;
    bool is(const GMBaseScene* scene, Screen screen) const;
    /// For the log.
    const char* nameOf(const GMBaseScene* scene) const;

private:
    struct Route {
        std::function<Ref<GMBaseScene>()> make;
        std::function<bool(const GMBaseScene*)> matches;
    };

    std::map<Screen, Route> routes_;
    std::function<Ref<GMDialogExtend>(GMBaseScene*)> makeJackpotWindow_;
};

inline Router& router() {
    return Router::getInstance();
}

}  // namespace vedo
