#include "app/Routes.h"

#include "entry/GMSelectGame.h"
#include "entry/loading/GMLoadingScene.h"
#include "entry/lobby/GMLobbyScene.h"
#include "entry/login/GMLoginScene.h"
#include "table/GMChanScene.h"
#include "ui/Router.h"

namespace vedo {

void registerRoutes() {
    router().route<GMLoadingScene>(Screen::Loading);
    router().route<GMLoginScene>(Screen::Login);
    router().route<GMSelectGame>(Screen::ZoneSelection);
    router().route<GMChanScene>(Screen::Table);
    router().route<GMLobbyScene>(Screen::Lobby);
}

}  // namespace vedo
