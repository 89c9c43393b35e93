/*
 * Takes the design size once, at construction, so a stage must exist by then.
 */
#include "engine/scene/Scene.h"

#include "engine/stage/Stage.h"

namespace engine {

Scene::Scene() {
    setSize(stage().designSize());
}

}  // namespace engine
