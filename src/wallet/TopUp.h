#pragma once

#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

/// Adds the top-up window to the scene, hidden; in the basic mode that is the plain store.
GMDialogExtend* addTopUpWindow(GMBaseScene* scene);

}  // namespace vedo
