/*
 * Lays a veil over the screen and animates only the panel on it. `buildPanel` must come first,
 * since showing and dismissing both use the panel.
 */
#include "ui/dialogs/ModalBox.h"

#include "common/GMAudio.h"
#include "common/GMCommon.h"

namespace vedo {

GMImageViewFrame* ModalBox::buildPanel(const Art& art) {
    coverScreen(this, 100);
    panel_ = addImage(this, art, kScreenCentre);
    GMCommon::autoScaleNode(panel_);
    return panel_;
}

void ModalBox::Show() {
    if (!isClosing()) {
        setVisible(true);
        GMAudio::getInstance().showPopUp();
        GMCommon::createActionShowPopup(panel_, kDialogTimeShow);
    }
}

void ModalBox::dismiss(Callback onClosed) {
    if (isClosing()) {
        return;
    }
    // This is also what `isClosing` reads, so from here a second dismissal or a `Show` does
    // nothing.
    panel_->setEnabled(false);
    GMAudio::getInstance().closePopUp();
    GMCommon::createActionHiddenPopup(panel_, kDialogTimeHiden);
    run(act::after(kDialogTimeHiden, [this, onClosed = std::move(onClosed)] {
        if (onClosed) {
            onClosed();
        }
        removeFromParent();
    }));
}

}  // namespace vedo
