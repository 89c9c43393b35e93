#pragma once

#include "engine/widgets/Panel.h"
#include "ui/widgets/notices/GMWaitNode.h"

namespace vedo {

/// Covers the screen while the link is rebuilt: retries after 10 and 20 s, and gives up after 30.
class GMDialogWaitReconnect : public engine::Panel {
public:
    GMDialogWaitReconnect();

    void Show();
    void Close();

private:
    static void callNewConnect();
    static void ServerNotResponse();

    void build();

    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo
