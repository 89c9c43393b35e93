#include "ui/widgets/GMItemMoveFrame.h"

#include <algorithm>

#include "ui/Layout.h"

namespace vedo {
namespace {

/// A finger that strays no further is still tapping.
constexpr float kTapSlack = 20;
/// How near an edge of the screen the button's centre may rest.
constexpr float kMargin = 55;
constexpr int kReturnTag = 678;

}  // namespace

void GMItemMoveFrame::touchMoved(const engine::Touch& touch) {
    GMButtonFrame::touchMoved(touch);
    if (canMove_ && parent()) {
        // In the parent's units, so that it stays under the finger whatever the parent's scale.
        setPosition(position() + parent()->toWorld().inverse().turn(touch.delta()));
        moving_ = moving_ || (touch.location - touch.start).length() > kTapSlack;
    }
}

void GMItemMoveFrame::touchEnded(const engine::Touch& touch) {
    GMButtonFrame::touchEnded(touch);
    returnToScreen();
}

void GMItemMoveFrame::touchCancelled(const engine::Touch& touch) {
    GMButtonFrame::touchCancelled(touch);
    returnToScreen();
}

void GMItemMoveFrame::returnToScreen() {
    if (!canMove_ || !parent()) {
        return;
    }
    const Vec2 centre = toWorld(size().centre());
    const Vec2 inside{std::clamp(centre.x, kMargin, kDesignSize.width - kMargin),
                      std::clamp(centre.y, kMargin, kDesignSize.height - kMargin)};
    if (inside != centre) {
        stopActions(kReturnTag);
        run(act::moveTo(0.1, parent()->toLocal(inside)), kReturnTag);
    }
}

}  // namespace vedo
