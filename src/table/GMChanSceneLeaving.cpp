#include "common/GMAudio.h"
#include "net/GMSendData.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "ui/Router.h"

namespace vedo {
namespace {

void explainOnArrival(GMBaseScene& lobby, int reason, const std::string& explanation) {
    const bool isKnownReason = reason == LeaveResult::kNoMoney || reason == LeaveResult::kExplained;
    if (reason == LeaveResult::kNotReady) {
        lobby.setEnterCallback([&lobby, explanation] { lobby.showGMToast(explanation, kToastSeconds); });
    } else if (isKnownReason || (!isTournamentTable() && !explanation.empty())) {
        lobby.setEnterCallback([&lobby, explanation] { lobby.showDialogServer(explanation); });
    }
}

}  // namespace

void GMChanScene::onBackButtonKey() {
    if (IsDisPlayingDialog() || isReconnecting()) {
        return;
    }
    if (isInHand() && isHandRunning()) {
        leaveAfterHand = !leaveAfterHand;
        showToast(text(leaveAfterHand ? "chan_register_outroom" : "chan_unregister_outroom"));
    } else {
        requestLeave();
    }
}

void GMChanScene::requestLeave() {
    GMSendData::getInstance().leaveRoom(currentRoom().roomId);
}

void GMChanScene::onGMEventLEAVE_ROOM(GMJsonMessage message) {
    const LeaveResult result(std::move(message));
    if (!result.succeeded) {
        return;
    }
    leaveReason = result.reason;
    leaveMessage = result.text;
    // A player may read the results to the end; the reset after them then leaves.
    if (!isInHand() || !isShowingResult) {
        currentRoom().gameState = kWaiting;
        processMeLeaveRoom();
    }
}

void GMChanScene::processMeLeaveRoom() {
    if (!hasServerBox()) {
        depart(/*explain=*/true);
        return;
    }
    // The boxes would go with the scene, unread.
    const std::string explanation = leaveText();
    showDialogServer(explanation.empty() ? text("join_room_error_999") : explanation,
                     [this] { processMeLeaveRoom2(); });
}

void GMChanScene::processMeLeaveRoom2() {
    depart(/*explain=*/false);
}

void GMChanScene::depart(bool explain) {
    if (isGotoGDau) {
        // With neither, the join is under way, and this was the server's farewell from the old room.
        if (isLeavingToGDau || isMoveDeferred_) {
            moveToTournament();
        }
        return;
    }
    // The tournament lobby asks for its tables by itself.
    const auto lobby = router().make(isTournamentTable() ? Screen::TournamentLobby : Screen::Lobby);
    if (!isTournamentTable()) {
        GMSendData::getInstance().enterZone(myData().isRealMoney, myData().zoneGroup, 0);
    }
    if (lobby && explain) {
        explainOnArrival(*lobby, leaveReason.value_or(0), leaveText());
    }
    GMAudio::getInstance().stopAll();
    GMCommon::replaceScene(this, lobby);
}

std::string GMChanScene::leaveText() const {
    if (leaveReason == LeaveResult::kNotReady) {
        return text("chan_exit_not_ready");
    }
    return leaveReason == LeaveResult::kNoMoney ? text("chan_exit_not_enough_money") : leaveMessage;
}

}  // namespace vedo
