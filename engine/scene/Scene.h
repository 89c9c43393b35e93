#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the stage's design size.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
