#include "engine/widgets/CheckBox.h"

namespace engine {

CheckBox::CheckBox() {
    setAnchor(kAnchorCentre);
    setTouchable(true);
}

void CheckBox::setBoxFrame(Ref<SpriteFrame> frame) {
    box_.frame = std::move(frame);
    setNaturalSize(box_.size());
}

void CheckBox::toggled() {
    if (const auto handler = toggleHandler_) {
        handler(checked_);
    }
}

void CheckBox::touchEnded(const Touch& touch) {
    const bool tapped = isHitAt(touch.location);
    if (tapped) {
        checked_ = !checked_;
    }
    Widget::touchEnded(touch);
    if (tapped) {
        toggled();
    }
}

void CheckBox::draw(const DrawContext& context) {
    box_.grey = mark_.grey = !isEnabled();
    box_.draw(context, {{}, size()}, drawColor(context));
    if (checked_) {
        mark_.draw(context, Rect::around(size().centre(), mark_.size()), drawColor(context));
    }
}

}  // namespace engine
