#pragma once

#include "engine/gfx/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A box with a mark centred on it while checked; anchored at its centre.
class CheckBox : public Widget {
public:
    CheckBox();

    const Ref<SpriteFrame>& boxFrame() const { return box_.frame; }
    void setBoxFrame(Ref<SpriteFrame> frame);
    void setMarkFrame(Ref<SpriteFrame> frame) { mark_.frame = std::move(frame); }

    bool isChecked() const { return checked_; }
    /// Tells no handler.
    void setChecked(bool on) { checked_ = on; }
    void onToggle(std::function<void(bool checked)> handler) { toggleHandler_ = std::move(handler); }

protected:
    /// A tap has changed the state; tells the handler.
    virtual void toggled();
    void touchEnded(const Touch& touch) override;
    void draw(const DrawContext& context) override;

private:
    Picture box_;
    Picture mark_;
    std::function<void(bool)> toggleHandler_;
    bool checked_ = false;
};

}  // namespace engine
