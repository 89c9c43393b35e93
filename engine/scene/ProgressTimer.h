#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A share of a picture, anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Kind {
        Bar,     ///< From the left edge.
        Radial,  ///< Clockwise from twelve o'clock.
    };

    ProgressTimer(Ref<SpriteFrame> frame, Kind kind);
    static Ref<ProgressTimer> create(Ref<SpriteFrame> frame, Kind kind) {
        return make<ProgressTimer>(std::move(frame), kind);
    }

    float percent() const { return percent_; }
    /// Held to 0 to 100.
    void setPercent(float percent);
    /// From the right edge, or counter-clockwise.
    void setReversed(bool on) { reversed_ = on; }

protected:
    void draw(const DrawContext& context) override;

private:
    void drawPiece(const DrawContext& context, std::array<Vec2, 4> fractions) const;

    Ref<SpriteFrame> frame_;
    Kind kind_;
    float percent_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
