#pragma once

#include "engine/gfx/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture as a widget, anchored at its centre and as large as its frame unless given a size.
class ImageView : public Widget {
public:
    explicit ImageView(Ref<SpriteFrame> frame = nullptr);

    const Ref<SpriteFrame>& frame() const { return picture_.frame; }
    void setFrame(Ref<SpriteFrame> frame);
    void setNineSlice(NineSlice slice = {}) { picture_.slice = slice; }

protected:
    void draw(const DrawContext& context) override;

private:
    Picture picture_;
};

}  // namespace engine
