/*
 * Shows a picture through a circular stencil and keeps it in a holder node, so that it can be
 * swapped without touching the stencil. Setting or clearing a picture goes through resetAvatar,
 * which raises the request number. A download remembers the number it was started with, and its
 * result is dropped if the number has moved on. An accepted result enters by the same path as a
 * picture that is set directly.
 */
#include "ui/widgets/GMAvatarCircles.h"

#include <fmt/format.h>

#include "common/Query.h"
#include "common/sdk/GMSDKFacebook.h"
#include "engine/io/Image.h"
#include "engine/web/Http.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr float kPictureSide = 135;
constexpr int kPictureTag = 999;

}  // namespace

GMAvatarCircles::GMAvatarCircles() {
    auto* circle = addSprite(this, {kKeyRes, "res_avatar1.png"}, {});
    setStencil(circle);
    setAlphaThreshold(0.05F);
    setSize(circle->size());
    setCascadesOpacity(true);
    holder_ = addNode(this);
}

void GMAvatarCircles::resetAvatar() {
    ++newestRequest_;
    holder_->removeChildren();
}

void GMAvatarCircles::changeAvatar(Ref<engine::Node> picture) {
    resetAvatar();
    // A null or empty picture leaves the circle cleared; the size check also prevents a division
    // by zero below.
    if (picture && picture->size().width > 0 && picture->size().height > 0) {
        // Each axis has its own factor, so the picture fills the square without keeping its
        // proportions: 200 by 100 is scaled by 0.675 and 1.35.
        picture->setScale({kPictureSide / picture->size().width, kPictureSide / picture->size().height});
        // getAvatarFrame finds the picture by this tag, and returns null for one that is not a
        // sprite.
        picture->setTag(kPictureTag);
        holder_->add(std::move(picture));
    }
}

void GMAvatarCircles::changeAvatar(Ref<engine::SpriteFrame> frame) {
    changeAvatar(engine::Sprite::create(std::move(frame)));
}

Ref<engine::SpriteFrame> GMAvatarCircles::getAvatarFrame() const {
    const auto* picture = dynamic_cast<engine::Sprite*>(holder_->childTagged(kPictureTag));
    return picture ? picture->frame() : nullptr;
}

void GMAvatarCircles::downloadAvatar(const std::string& url) {
    // The captured reference keeps the node alive until the answer comes. If downloads 1 and 2 are
    // started in turn, a late answer to 1 no longer matches newestRequest_ and is ignored.
    engine::http::get(
        url, [self = Ref(this), request = ++newestRequest_](const engine::http::Response& response) {
            if (request != self->newestRequest_ || !response.succeeded) {
                return;
            }
            if (auto image = engine::Image::decode(response.body)) {
                self->changeAvatar(engine::SpriteFrame::create(engine::Texture::create(std::move(*image))));
            }
        });
}

void GMAvatarCircles::downloadAvatarWith_fbID(const std::string& facebookId) {
    downloadAvatar(fmt::format("{}/v2.7/{}/picture?type=large", GMSDKFacebook::getInstance().graphUrl(),
                               percentEncode(facebookId)));
}

}  // namespace vedo
