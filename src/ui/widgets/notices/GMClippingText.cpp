#include "ui/widgets/notices/GMClippingText.h"

#include "ui/Layout.h"

namespace vedo {
namespace {

/// Design units a second.
constexpr float kSpeed = 80;
constexpr float kPartGap = 8;
constexpr float kEntryGap = 16;

constexpr std::pair<std::string GMClippingTextData::*, Color> kParts[] = {
    {&GMClippingTextData::first, {227, 137, 61}},
    {&GMClippingTextData::second, {194, 0, 250}},
    {&GMClippingTextData::third, {181, 126, 252}},
    {&GMClippingTextData::fourth, {255, 0, 68}},
};

}  // namespace

void GMClippingText::initWithSpriteBG(const Ref<engine::Sprite>& background) {
    if (!background) {
        return;
    }
    removeChildren();
    setAlphaThreshold(0.01F);
    setSize(background->size());
    setStencil(background);
    background_ = add(background, 1);
    row_ = addNode(this, {}, 2);
}

void GMClippingText::runWithText(const std::string& message) {
    if (row_) {
        clearRow();
        scroll(addText(message, {69, 178, 186}, 0));
    }
}

void GMClippingText::runWithData(const std::vector<GMClippingTextData>& entries) {
    if (!row_) {
        return;
    }
    clearRow();
    float x = 0;
    for (const auto& entry : entries) {
        const float start = x;
        for (const auto& [part, color] : kParts) {
            if (!(entry.*part).empty()) {
                x += addText(entry.*part, color, x) + kPartGap;
            }
        }
        x += x > start ? kEntryGap : 0;
    }
    scroll(x);
}

void GMClippingText::setOpacity(std::uint8_t opacity) {
    if (background_) {
        background_->setOpacity(opacity);
    }
}

void GMClippingText::clearRow() {
    row_->stopActions();
    row_->removeChildren();
}

float GMClippingText::addText(const std::string& message, Color color, float x) {
    return addLabel(row_, message, {.size = 24, .color = color, .anchor = engine::kAnchorLeft}, {x, 0})
        ->size()
        .width;
}

void GMClippingText::scroll(float rowLength) {
    const float window = size().width;
    const Vec2 rightEdge{window / 2, 0};
    row_->setPosition(rightEdge);
    row_->run(
        act::forever(act::sequence(act::moveTo((window + rowLength) / kSpeed, {-window / 2 - rowLength, 0}),
                                   act::place(rightEdge), act::delay(1))));
}

}  // namespace vedo
