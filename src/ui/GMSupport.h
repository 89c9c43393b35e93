#pragma once

#include "common/Singleton.h"

namespace vedo {

class GMBaseScene;

/// Connects a scene's hooks to the engine's input, and names the running scene.
class GMSupport : public Singleton<GMSupport> {
public:
    static void setKeyDispatcherBackButton(GMBaseScene* scene);
    /// The scene hears the touches that no widget swallows.
    static void setTouchOneByOne(GMBaseScene* scene);
    /// Null before the first scene runs.
    static GMBaseScene* getCurrentScene();
};

}  // namespace vedo
