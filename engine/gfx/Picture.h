#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

struct DrawContext;

/// How a picture is stretched: its corners keep their size.
struct NineSlice {
    /// The width of the border; without one, a third of the picture each way.
    std::optional<float> inset{};
};

/// A frame and the way it is drawn.
struct Picture {
    Ref<SpriteFrame> frame{};
    std::optional<NineSlice> slice{};
    bool grey = false;

    Size size() const { return frame ? frame->size() : Size{}; }
    /// Fills `box` of the node's space. Without a frame it draws nothing.
    void draw(const DrawContext& context, const Rect& box, Color color) const;
};

/// Fills `box` of the node's space with one colour.
void drawSolid(const DrawContext& context, const Rect& box, Color color);

}  // namespace engine
