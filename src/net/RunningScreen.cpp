/*
 * Asks the stage for its scene; a scene of another type also gives null.
 */
#include "net/RunningScreen.h"

#include "engine/stage/Stage.h"

namespace vedo {

RunningScreen* RunningScreen::current() {
    const auto* stage = engine::Stage::current();
    return stage ? dynamic_cast<RunningScreen*>(stage->scene()) : nullptr;
}

}  // namespace vedo
