#pragma once

#include "engine/gfx/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its frame unless given a size.
class Sprite : public Node {
public:
    explicit Sprite(Ref<SpriteFrame> frame = nullptr);

    /// Without a frame the sprite is empty.
    static Ref<Sprite> create(Ref<SpriteFrame> frame = nullptr) { return make<Sprite>(std::move(frame)); }
    /// Null when the picture file cannot be read.
    static Ref<Sprite> fromFile(const std::string& file);

    const Ref<SpriteFrame>& frame() const { return picture_.frame; }
    void setFrame(Ref<SpriteFrame> frame);
    void setNineSlice(NineSlice slice = {}) { picture_.slice = slice; }
    void setGrey(bool on) { picture_.grey = on; }

protected:
    void draw(const DrawContext& context) override;

private:
    Picture picture_;
};

}  // namespace engine
