#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A box of one colour, clear at first, anchored at its bottom left. Made touchable, it shields what
/// lies behind it.
class Panel : public Widget {
public:
    Color background() const { return background_; }
    /// Its alpha is multiplied by the node's opacity, and does not reach the children.
    void setBackground(Color color) { background_ = color; }

protected:
    void draw(const DrawContext& context) override;

private:
    Color background_ = kTransparent;
};

}  // namespace engine
