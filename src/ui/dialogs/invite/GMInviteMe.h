#pragma once

#include "ui/dialogs/GMDialog.h"

namespace vedo {

/// Asks whether to accept an invitation to a table.
class GMInviteMe : public GMDialog {
public:
    static Ref<GMInviteMe> create(GMBaseScene* scene) { return engine::create<GMInviteMe>(scene); }
    bool init(GMBaseScene* scene);
};

}  // namespace vedo
