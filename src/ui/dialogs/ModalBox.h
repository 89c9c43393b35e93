#pragma once

#include "engine/widgets/Panel.h"
#include "ui/Layout.h"

namespace vedo {

/// A box that darkens and blocks the screen by itself, without the scene's dim layers or its stack.
/// While it closes, nothing on it can be pressed.
class ModalBox : public engine::Panel {
public:
    void Show();

protected:
    /// Builds the veil and, in its middle, the picture that carries everything else.
    GMImageViewFrame* buildPanel(const Art& art);
    GMImageViewFrame* panel() const { return panel_; }

    /// Shrinks the panel away, then calls `onClosed` and removes the box.
    void dismiss(Callback onClosed = {});
    bool isClosing() const { return !panel_->isEnabled(); }

private:
    GMImageViewFrame* panel_ = nullptr;
};

}  // namespace vedo
