#pragma once

#include "engine/gfx/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A horizontal bar with a knob, from 0 to 100; anchored at its centre and as large as its bar.
class Slider : public Widget {
public:
    Slider();

    void setBarFrame(Ref<SpriteFrame> frame);
    /// Shown over the bar from its left end to the knob.
    void setFillFrame(Ref<SpriteFrame> frame) { fill_ = std::move(frame); }
    void setKnobFrames(Ref<SpriteFrame> normal, Ref<SpriteFrame> pressed);

    int percent() const { return percent_; }
    /// Tells no handler.
    void setPercent(int percent);
    /// Hears each value that the finger moves the knob to.
    void onChange(std::function<void(int percent)> handler) { changeHandler_ = std::move(handler); }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    Rect hitBox() const override;
    bool keepsDrag(Axis /*axis*/) const override { return true; }
    void draw(const DrawContext& context) override;

private:
    void follow(const Touch& touch);
    float knobX() const;
    Rect knobBox(Size knob) const;

    Ref<SpriteFrame> bar_;
    Ref<SpriteFrame> fill_;
    Ref<SpriteFrame> knob_;
    Ref<SpriteFrame> pressedKnob_;
    std::function<void(int)> changeHandler_;
    int percent_ = 0;
};

}  // namespace engine
