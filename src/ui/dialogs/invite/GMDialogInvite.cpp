/*
 * Shows players in a list with a tick on each row. `showWithDAta` fills it, and OK gathers the
 * user names from the rows still ticked, sends them in one request and then closes the panel.
 */
#include "ui/dialogs/invite/GMDialogInvite.h"

#include "common/GMCommon.h"
#include "net/GMSendData.h"
#include "ui/dialogs/invite/GMItemInvite.h"

namespace vedo {

bool GMDialogInvite::init(GMBaseScene* scene) {
    buildFrame(scene,
               {.closeAt = std::nullopt, .position = kScreenCentre, .body = {kKeyPopups, "pop_bg3.png"}});
    const float middle = size().width / 2;
    addButton(this, kOkButton, {middle - 100, 65.98}, [this] {
        callBackOnInvite();
        forceCloseWithCallBack();
    });
    addButton(this, kCancelButton, {middle + 100, 65.98}, [this] { forceCloseWithCallBack(); });
    list_ = addList(this, {420, 500}, {51, 100});
    return true;
}

void GMDialogInvite::showWithDAta(const std::vector<GMUserInviteData>& players) {
    // Emptied together with the list, as these pointers would otherwise still name rows that it
    // has dropped.
    rows_.clear();
    list_->clear();
    for (const auto& player : players) {
        rows_.push_back(list_->append(engine::make<GMItemInvite>()));
        rows_.back()->set(player, myData().isRealMoney);
    }
}

void GMDialogInvite::callBackOnInvite() {
    std::vector<std::string> userNames;
    for (const auto* row : rows_) {
        if (row->getIsChecked()) {
            userNames.push_back(row->getInviteData().userName);
        }
    }
    // Sent even when no row is ticked, with an empty list of names.
    GMSendData::getInstance().requestInvite(currentRoom().roomId, userNames);
}

}  // namespace vedo
