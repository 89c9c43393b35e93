#include "ui/widgets/tabs/GMTabButton.h"

namespace vedo {

void GMTabButton::showLook(bool closed) {
    const Art& look = closed ? closedLook_ : openLook_;
    if (!look.sheet.empty() && !look.name.empty()) {
        loadFrameTexture(look.sheet, look.name);
    }
}

}  // namespace vedo
