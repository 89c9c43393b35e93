#include "app/Routes.h"

#include "ui/Router.h"

namespace vedo {

void registerRoutes() {
    router().route<GMBaseScene>(Screen::Loading);
}

}  // namespace vedo
