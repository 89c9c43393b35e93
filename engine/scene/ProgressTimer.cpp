/*
 * Draws part of a picture, as a bar or as a clock's sweep. draw() describes the part in fractions
 * of the unit square, and drawPiece() uses the same fractions for the corners and the texture, so
 * the picture is uncovered rather than stretched.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{0.5, 0.5};

/// Where a clock's hand at this angle leaves the unit square.
Vec2 edgeAt(float degrees) {
    // Sine is x and cosine is y, so 0 is straight up and angles run clockwise; 45 gives the corner
    // (1, 1).
    const Vec2 hand{std::sin(radians(degrees)), std::cos(radians(degrees))};
    return kMiddle + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(Ref<SpriteFrame> frame, Kind kind) : frame_(std::move(frame)), kind_(kind) {
    setAnchor(kAnchorCentre);
    setNaturalSize(frame_ ? frame_->size() : Size{});
}

void ProgressTimer::setPercent(float percent) {
    // A negative percent or a NaN becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void ProgressTimer::draw(const DrawContext& context) {
    if (!frame_ || percent_ == 0) {
        return;
    }
    const float share = percent_ / 100;
    if (kind_ == Kind::Bar) {
        drawPiece(context, {{{0, 0}, {share, 0}, {share, 1}, {0, 1}}});
        return;
    }
    const float sweep = share * 360;
    // One piece per quarter, with a point at its middle for the square's corner. At 30 percent the
    // sweep is 108: the first piece is whole, the second has both last points at 108 and so is a
    // triangle, and the others are left out.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = 90.0F * static_cast<float>(quarter);
        if (from < sweep) {
            drawPiece(context, {kMiddle, edgeAt(from), edgeAt(std::min(from + 45, sweep)),
                                edgeAt(std::min(from + 90, sweep))});
        }
    }
}

void ProgressTimer::drawPiece(const DrawContext& context, std::array<Vec2, 4> fractions) const {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        // Flipping x makes a bar grow from the right and a sweep run anticlockwise.
        const Vec2 at{reversed_ ? 1 - fractions[i].x : fractions[i].x, fractions[i].y};
        corners[i] = context.transform.apply(Vec2{at.x * size().width, at.y * size().height});
        uvs[i] = frame_->uvAt(at);
    }
    context.list.addQuad(frame_->texture().get(), corners, uvs, drawColor(context));
}

}  // namespace engine
