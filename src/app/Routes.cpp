/*
 * Fills the router with the class behind each of six screens and behind the jackpot window. It has
 * to run before the router is asked to make one of them, which is why AppDelegate's constructor
 * calls it.
 */
#include "app/Routes.h"

#include "entry/GMSelectGame.h"
#include "entry/loading/GMLoadingScene.h"
#include "entry/lobby/GMLobbyScene.h"
#include "entry/login/GMLoginScene.h"
#include "table/GMChanScene.h"
#include "tournament/LobbyGDau.h"
#include "tournament/MovePotHelpUI.h"
#include "ui/Router.h"

namespace vedo {

void registerRoutes() {
    router().route<GMLoadingScene>(Screen::Loading);
    router().route<GMLoginScene>(Screen::Login);
    router().route<GMSelectGame>(Screen::ZoneSelection);
    router().route<GMLobbyScene>(Screen::Lobby);
    router().route<LobbyGDau>(Screen::TournamentLobby);
    router().route<GMChanScene>(Screen::Table);
    router().routeJackpotWindow<MovePotHelpUI>();
}

}  // namespace vedo
