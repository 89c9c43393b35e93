/*
 * Stretches a sheet frame to a requested size, and reports activity once the base has handled the
 * end of a touch.
 */
#include "ui/widgets/GMImageViewFrame.h"

#include "net/GMConnection.h"

namespace vedo {

void GMImageViewFrame::loadBox(const Art& art, engine::Size size) {
    setFrame(frameOf(art));
    setNineSlice();
    setSize(size);
}

void GMImageViewFrame::touchEnded(const engine::Touch& touch) {
    ImageView::touchEnded(touch);
    GMConnection::getInstance().ActiveClient();
}

}  // namespace vedo
