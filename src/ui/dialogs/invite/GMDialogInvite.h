#pragma once

#include <vector>

#include "ui/GMUserInviteData.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

class GMItemInvite;

/// Lists the players who can be invited to the table; OK invites those left ticked.
class GMDialogInvite : public GMDialogExtend {
public:
    static Ref<GMDialogInvite> create(GMBaseScene* scene) { return engine::create<GMDialogInvite>(scene); }
    bool init(GMBaseScene* scene);

    /// Replaces the rows. It does not open the panel.
    void showWithDAta(const std::vector<GMUserInviteData>& players);

private:
    void callBackOnInvite();

    engine::ListView* list_ = nullptr;
    std::vector<GMItemInvite*> rows_;
};

}  // namespace vedo
