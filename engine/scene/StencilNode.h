#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Draws its children only over the pixels of a sprite's frame. The sprite is placed in this node's
/// space, and is drawn itself only if it is also added as a child.
class StencilNode : public Node {
public:
    void setStencil(Ref<Sprite> stencil) { stencil_ = std::move(stencil); }
    /// From 0 to 1: pixels of the frame at or below this alpha let nothing through.
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }

protected:
    void drawTree(const DrawContext& context) override;

private:
    Ref<Sprite> stencil_;
    float threshold_ = 0;
};

}  // namespace engine
