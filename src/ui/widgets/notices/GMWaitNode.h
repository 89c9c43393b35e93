#pragma once

#include "engine/scene/Sprite.h"

namespace vedo {

/// A spinner that blocks nothing and never times out. Hidden at first.
class GMWaitNode : public engine::Node {
public:
    GMWaitNode();

    void startWait();
    void stopWait();

private:
    engine::Sprite* picture_ = nullptr;
};

}  // namespace vedo
