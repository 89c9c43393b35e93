#pragma once

#include <string>

#include "engine/gfx/Texture.h"

namespace engine {

/// A picture: a rectangle of a texture.
class SpriteFrame : public Object {
public:
    /// `pixels` is measured from the texture's top left; `density` is its pixels to a design unit.
    SpriteFrame(std::string name, Ref<Texture> texture, Rect pixels, float density);

    /// The whole of a texture; null for none.
    static Ref<SpriteFrame> create(Ref<Texture> texture, std::string name = {});
    /// The whole of a picture file; null, and a log line, when it cannot be read.
    static Ref<SpriteFrame> fromFile(const std::string& file);

    const std::string& name() const { return name_; }
    const Ref<Texture>& texture() const { return texture_; }
    Size size() const { return size_; }

    /// The texture coordinates of a point given as fractions of the picture, from its bottom left.
    Vec2 uvAt(Vec2 fraction) const {
        return {uv_.origin.x + uv_.size.width * fraction.x, uv_.origin.y + uv_.size.height * fraction.y};
    }
    const Rect& uv() const { return uv_; }

private:
    std::string name_;
    Ref<Texture> texture_;
    Size size_;
    Rect uv_;  // From the picture's bottom left, so its height is negative.
};

}  // namespace engine
