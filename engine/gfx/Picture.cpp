/*
 * Draws a sprite frame into a box, as one quad or as nine, and plain boxes without a texture. For
 * nine slices, `cut` divides each axis alone and `draw` crosses the two results.
 */
#include "engine/gfx/Picture.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The four edges of three slices along one axis: on the screen, and as fractions of the picture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> fraction;
};

Cuts cut(float start, float length, float natural, const NineSlice& slice) {
    // Half the picture is the limit, so the cuts never cross. A natural length of 30 without an
    // inset is cut at 10 and 20.
    const float inset = std::min(slice.inset.value_or(natural / 3), natural / 2);
    // In a box too short for both borders they shrink to half each, leaving the middle slice
    // empty: length 12 with inset 10 gives 6 and 6.
    const float border = std::min(inset, length / 2);
    return {{start, start + border, start + length - border, start + length},
            {0, inset / natural, 1 - inset / natural, 1}};
}

}  // namespace

void Picture::draw(const DrawContext& context, const Rect& box, Color color) const {
    if (!frame) {
        return;
    }
    Texture* const texture = frame->texture().get();
    if (!slice) {
        context.list.addRect(texture, context.transform, box, frame->uv(), color, grey);
        return;
    }
    const Cuts x = cut(box.left(), box.size.width, frame->size().width, *slice);
    const Cuts y = cut(box.bottom(), box.size.height, frame->size().height, *slice);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect piece =
                Rect::between({x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]});
            const Rect uv = Rect::between(frame->uvAt({x.fraction[column], y.fraction[row]}),
                                          frame->uvAt({x.fraction[column + 1], y.fraction[row + 1]}));
            context.list.addRect(texture, context.transform, piece, uv, color, grey);
        }
    }
}

void drawSolid(const DrawContext& context, const Rect& box, Color color) {
    // With no texture, the renderer picks a shader that only fills with the colour.
    context.list.addRect(nullptr, context.transform, box, {}, color);
}

}  // namespace engine
