#include "engine/widgets/Button.h"

namespace engine {

Button::Button(Ref<SpriteFrame> normal, Ref<SpriteFrame> pressed) : pressed_(std::move(pressed)) {
    setAnchor(kAnchorCentre);
    setTouchable(true);
    setNormalFrame(std::move(normal));
}

void Button::setNormalFrame(Ref<SpriteFrame> frame) {
    normal_ = std::move(frame);
    setNaturalSize(normal_ ? normal_->size() : Size{});
}

Picture Button::picture() const {
    if (!isEnabled()) {
        return disabledPicture();
    }
    return {isPressed() && pressed_ ? pressed_ : normal_, slice_};
}

Picture Button::disabledPicture() const {
    return disabled_ ? Picture{disabled_, slice_} : greyPicture();
}

void Button::draw(const DrawContext& context) {
    const Size shown = size() * (isPressed() ? 1 + pressZoom_ : 1);
    picture().draw(context, Rect::around(size().centre(), shown), drawColor(context));
}

}  // namespace engine
