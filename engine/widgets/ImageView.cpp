#include "engine/widgets/ImageView.h"

namespace engine {

ImageView::ImageView(Ref<SpriteFrame> frame) {
    setAnchor(kAnchorCentre);
    setFrame(std::move(frame));
}

void ImageView::setFrame(Ref<SpriteFrame> frame) {
    picture_.frame = std::move(frame);
    setNaturalSize(picture_.size());
}

void ImageView::draw(const DrawContext& context) {
    picture_.draw(context, {{}, size()}, drawColor(context));
}

}  // namespace engine
