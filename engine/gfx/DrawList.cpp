/*
 * Collects a frame's quads into batches of one texture, greyness, clip and stencil. addRect() maps
 * a box to four corners for addQuad(), which drops what cannot show, premultiplies the colour and
 * lets batchFor() choose the batch. Clip objects change the clip and stencil for the quads added
 * during their life, so nested ones must end in reverse order. A frame has to start with reset():
 * the initial clip is empty and would drop every quad.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::between(low, high);
}

}  // namespace

bool DrawList::Batch::touches(const Rect& area) const {
    // The batch's bounds are a quick first test; they may span gaps between quads, so the quads
    // decide.
    return bounds.overlaps(area) && std::any_of(quads.begin(), quads.end(),
                                                [&](const Quad& quad) { return quad.bounds.overlaps(area); });
}

DrawList::Clip::Clip(DrawList& list, const Rect& area)
    : list_(list), outerArea_(list.clip_), outerStencil_(list.stencil_) {
    // Nesting can only narrow the area. If nothing is left, the size is zero or negative and
    // addQuad() drops every quad.
    list_.clip_ = list_.clip_.intersection(area);
}

DrawList::Clip::Clip(DrawList& list, const Rect& area, Stencil stencil) : Clip(list, area) {
    list_.stencil_ = std::move(stencil);
}

DrawList::Clip::~Clip() {
    list_.clip_ = outerArea_;
    list_.stencil_ = std::move(outerStencil_);
}

void DrawList::reset(Size designSize) {
    designSize_ = designSize;
    clip_ = {{}, designSize};
    for (std::size_t i = 0; i < used_; ++i) {
        // Lets go of the textures now rather than when the batch is next used; clear() keeps the
        // memory of the quads.
        batches_[i].style = {};
        batches_[i].quads.clear();
    }
    used_ = 0;
}

void DrawList::addRect(Texture* texture, const Transform& transform, const Rect& box, const Rect& uv,
                       Color color, bool grey) {
    if (box.empty()) {
        return;
    }
    const auto cornersOf = [](const Rect& rect) {
        return std::array<Vec2, 4>{{{rect.left(), rect.bottom()},
                                    {rect.right(), rect.bottom()},
                                    {rect.right(), rect.top()},
                                    {rect.left(), rect.top()}}};
    };
    auto corners = cornersOf(box);
    for (Vec2& corner : corners) {
        corner = transform.apply(corner);
    }
    addQuad(texture, corners, cornersOf(uv), color, grey);
}

void DrawList::addQuad(Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       Color color, bool grey) {
    // Only the bounds are cut to the clip. The corners are stored whole, and the clip goes along
    // in the batch's style.
    const Rect bounds = boundsOf(corners).intersection(clip_);
    if (color.a == 0 || bounds.empty()) {
        return;
    }
    // The factor's own alpha defaults to 255, so alpha is not multiplied by itself: 255, 100, 0,
    // 128 becomes 128, 50, 0, 128.
    const Color premultiplied = color * Color{color.a, color.a, color.a};
    Quad& quad = batchFor(texture, grey, bounds).quads.emplace_back();
    quad.bounds = bounds;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i] = {corners[i], uvs[i], premultiplied};
    }
}

DrawList::Batch& DrawList::batchFor(Texture* texture, bool grey, const Rect& bounds) {
    // A quad may join an earlier batch of its kind, as long as nothing drawn since then lies under it.
    for (std::size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        const Style& style = batch.style;
        if (style.texture == texture && style.grey == grey && style.clip == clip_ &&
            style.stencil == stencil_) {
            // The bounds must go on covering every quad, because the overlap test below and
            // touches() rely on them.
            batch.bounds = batch.bounds.joined(bounds);
            return batch;
        }
        // Joining anything earlier would draw the new quad beneath this batch, so the search ends
        // and a new batch is opened.
        if (batch.bounds.overlaps(bounds)) {
            break;
        }
    }
    if (used_ == batches_.size()) {
        batches_.emplace_back();
    }
    Batch& batch = batches_[used_++];
    // The emptied vector is moved out and back in, which keeps its memory from an earlier frame.
    // The reference returned lasts until batches_ next grows.
    batch = {{texture, grey, clip_, stencil_}, bounds, std::move(batch.quads)};
    return batch;
}

}  // namespace engine
