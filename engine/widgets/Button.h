#pragma once

#include "engine/gfx/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Anchored at its centre and as large as its normal frame unless given a size. Without a pressed frame
/// it keeps the normal one; without a disabled frame it shows the normal one in grey.
class Button : public Widget {
public:
    explicit Button(Ref<SpriteFrame> normal = nullptr, Ref<SpriteFrame> pressed = nullptr);

    const Ref<SpriteFrame>& normalFrame() const { return normal_; }
    void setNormalFrame(Ref<SpriteFrame> frame);
    void setPressedFrame(Ref<SpriteFrame> frame) { pressed_ = std::move(frame); }
    void setDisabledFrame(Ref<SpriteFrame> frame) { disabled_ = std::move(frame); }
    void setNineSlice(NineSlice slice = {}) { slice_ = slice; }
    /// The picture grows by this fraction while pressed.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

    /// What the button shows in its present state.
    Picture picture() const;

protected:
    virtual Picture disabledPicture() const;
    /// The normal frame in grey.
    Picture greyPicture() const { return {normal_, slice_, true}; }
    void draw(const DrawContext& context) override;

private:
    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<SpriteFrame> disabled_;
    std::optional<NineSlice> slice_;
    float pressZoom_ = 0;
};

}  // namespace engine
