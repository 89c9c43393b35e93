#include "engine/widgets/TextButton.h"

namespace engine {

TextButton::TextButton(std::string text, std::string fontFile, float fontSize)
    : label_(Label::create({}, std::move(fontFile), fontSize)) {
    setAnchor(kAnchorCentre);
    setTouchable(true);
    add(label_);
    setText(std::move(text));
}

void TextButton::setText(std::string text) {
    label_->setText(std::move(text));
    setNaturalSize(label_->size());
    TextButton::onResize();
}

void TextButton::onResize() {
    label_->setPosition(size().centre());
}

}  // namespace engine
