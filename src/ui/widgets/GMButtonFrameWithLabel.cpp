/*
 * Puts a label in the middle of a button as its child. The position is computed from the button's
 * size at construction and does not follow later changes of size by itself.
 */
#include "ui/widgets/GMButtonFrameWithLabel.h"

namespace vedo {

GMButtonFrameWithLabel::GMButtonFrameWithLabel(const ButtonArt& art)
    : GMButtonFrame(art), title_(addAt(engine::make<engine::Label>(), size().centre())) {
    title_->setAlign(engine::Align::Centre);
}

// Both factories hide those of the base, which would return a button without a title.
engine::Ref<GMButtonFrameWithLabel> GMButtonFrameWithLabel::create(const std::string& key,
                                                                   const std::string& frame) {
    return engine::make<GMButtonFrameWithLabel>(ButtonArt{key, frame});
}

engine::Ref<GMButtonFrameWithLabel> GMButtonFrameWithLabel::create(const std::string& key,
                                                                   const std::string& frame,
                                                                   const std::string& pressedKey,
                                                                   const std::string& pressedFrame) {
    auto button = create(key, frame);
    button->loadFrameTexturePressed(pressedKey, pressedFrame);
    return button;
}

void GMButtonFrameWithLabel::setTitleFontPath(const std::string& path) {
    // Passes on the current size, so that only the font changes.
    title_->setFont(path, title_->fontSize());
    // If a button of 100 by 40 has since grown to 200 by 40, the title moves from x = 50 to x =
    // 100.
    title_->setPosition(size().centre());
}

}  // namespace vedo
