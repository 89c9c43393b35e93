/*
 * Draws the children through a clip that follows a sprite's frame; with no sprite or no frame the
 * children are left out altogether, not drawn unclipped.
 */
#include "engine/scene/StencilNode.h"

#include "engine/gfx/DrawList.h"

namespace engine {

void StencilNode::drawTree(const DrawContext& context) {
    if (!stencil_ || !stencil_->frame()) {
        return;
    }
    const SpriteFrame& frame = *stencil_->frame();
    const Size size = stencil_->size();
    // Read from right to left: the unit square grows to the sprite's size, then moves into this
    // node's space, then into the context's.
    const Transform fromPicture =
        context.transform * stencil_->toParent() * Transform{{size.width, 0}, {0, size.height}, {}};
    const DrawList::Clip clip(context.list, fromPicture.apply(Rect{{}, {1, 1}}),
                              {frame.texture(), fromPicture.inverse(), frame.uv(), threshold_});
    Node::drawTree(context);
}

}  // namespace engine
