/*
 * A message box with its own title and both buttons side by side.
 */
#include "ui/dialogs/invite/GMInviteMe.h"

#include "common/Texts.h"

namespace vedo {

bool GMInviteMe::init(GMBaseScene* scene) {
    GMDialog::init(scene);
    setEnableCloseButton(true);
    setGMTitle(text("chan_invite_title"));
    return true;
}

}  // namespace vedo
