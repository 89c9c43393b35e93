/*
 * Describes a rectangle of a texture as a named frame, with its size in design units and its place
 * as uv.
 */
#include "engine/gfx/SpriteFrame.h"

#include "engine/gfx/TextureCache.h"
#include "engine/stage/Stage.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Ref<Texture> texture, Rect pixels, float density)
    : name_(std::move(name)), texture_(std::move(texture)), size_(pixels.size * (1 / density)) {
    // Reads the member, as the parameter has been moved from. The uv starts at the bottom edge: y
    // = 10 and height 20 of 100 give 0.3 and -0.2.
    const Size whole{texture_->width(), texture_->height()};
    uv_ = {{pixels.origin.x / whole.width, (pixels.origin.y + pixels.size.height) / whole.height},
           {pixels.size.width / whole.width, -pixels.size.height / whole.height}};
}

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, std::string name) {
    if (!texture) {
        return nullptr;
    }
    const Rect whole{{}, {texture->width(), texture->height()}};
    return make<SpriteFrame>(std::move(name), std::move(texture), whole, 1.0F);
}

Ref<SpriteFrame> SpriteFrame::fromFile(const std::string& file) {
    return create(stage().textures().load(file), file);
}

}  // namespace engine
