#include "engine/widgets/Slider.h"

#include "engine/gfx/DrawList.h"

namespace engine {

Slider::Slider() {
    setAnchor(kAnchorCentre);
    setTouchable(true);
}

void Slider::setBarFrame(Ref<SpriteFrame> frame) {
    bar_ = std::move(frame);
    setNaturalSize(bar_ ? bar_->size() : Size{});
}

void Slider::setKnobFrames(Ref<SpriteFrame> normal, Ref<SpriteFrame> pressed) {
    knob_ = std::move(normal);
    pressedKnob_ = std::move(pressed);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

bool Slider::touchBegan(const Touch& touch) {
    if (!Widget::touchBegan(touch)) {
        return false;
    }
    follow(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    Widget::touchMoved(touch);
    follow(touch);
}

void Slider::follow(const Touch& touch) {
    if (!isEnabled() || size().width <= 0) {
        return;
    }
    const float share = std::clamp(toLocal(touch.location).x / size().width, 0.0F, 1.0F);
    const auto percent = static_cast<int>(std::lround(share * 100));
    const auto handler = changeHandler_;
    if (std::exchange(percent_, percent) != percent && handler) {
        handler(percent);
    }
}

float Slider::knobX() const {
    return size().width * static_cast<float>(percent_) / 100;
}

Rect Slider::knobBox(Size knob) const {
    return Rect::around({knobX(), size().height / 2}, knob);
}

Rect Slider::hitBox() const {
    return knob_ ? Widget::hitBox().joined(knobBox(knob_->size())) : Widget::hitBox();
}

void Slider::draw(const DrawContext& context) {
    const Color color = drawColor(context);
    const bool grey = !isEnabled();
    Picture{.frame = bar_, .grey = grey}.draw(context, {{}, size()}, color);
    if (fill_ && bar_) {
        // The fill keeps the margin that its picture leaves within the bar's.
        const Size margin{bar_->size().width - fill_->size().width,
                          bar_->size().height - fill_->size().height};
        const Rect whole = Rect::around(size().centre(), size() + margin * -1);
        const Rect filled = Rect::between(whole.origin, {knobX(), whole.top()});
        const DrawList::Clip clip(context.list, context.transform.apply(filled));
        if (!filled.empty()) {
            Picture{.frame = fill_, .grey = grey}.draw(context, whole, color);
        }
    }
    const Picture knob{.frame = isPressed() && pressedKnob_ ? pressedKnob_ : knob_, .grey = grey};
    knob.draw(context, knobBox(knob.size()), color);
}

}  // namespace engine
