/*
 * Keeps the node's natural size in step with its frame's picture, and draws that picture stretched
 * over whatever size the node has at that moment.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite::Sprite(Ref<SpriteFrame> frame) {
    setAnchor(kAnchorCentre);
    setFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFile(const std::string& file) {
    auto frame = SpriteFrame::fromFile(file);
    return frame ? create(std::move(frame)) : nullptr;
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    picture_.frame = std::move(frame);
    setNaturalSize(picture_.size());
}

void Sprite::draw(const DrawContext& context) {
    picture_.draw(context, {{}, size()}, drawColor(context));
}

}  // namespace engine
