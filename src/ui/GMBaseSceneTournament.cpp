/*
 * Announces the start and end of tournaments and shows the movable jackpot bubble. A start message
 * is stored in myData() and offered in a dialog, whose callback switches to the tournament's
 * server and joins the stored room. An end message closes that dialog, is turned into text by
 * describeEnd and is shown by doProcessEndGDau. The bubble from addItemMoveFrame stays in
 * jackpotBubble_, where pot updates reach it, and a tap on it opens the jackpot window.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "common/GMDocsdk.h"
#include "engine/core/Log.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMUserInviteData.h"
#include "ui/Router.h"
#include "ui/Tournament.h"
#include "ui/widgets/GMItemMovePot.h"

namespace vedo {
namespace {

enum EndKind { kEndWithNames = 1, kEndWithPrizes = 2, kEndWithoutWinners = 3 };

/// Without the extension pack there are no tournaments, and their messages count as empty.
Fields readTournamentFields(GMJsonMessage& message) {
    return isFullMode() ? message.readFields() : Fields();
}

std::string describePrizes(const std::vector<Fields>& prizes) {
    std::vector<GMUserInviteData> winners;
    std::transform(prizes.begin(), prizes.end(), std::back_inserter(winners), GMUserInviteData::from);
    // Largest prize first; stable, so equal prizes keep the message's order: 500, 900, 500 becomes
    // 900, the first 500, the second 500.
    std::stable_sort(winners.begin(), winners.end(),
                     [](const auto& a, const auto& b) { return a.money > b.money; });
    std::string lines;
    for (const auto& winner : winners) {
        lines += fmt::format("{} :  +{} Quan\n", winner.userName, GMCommon::addDot(winner.money));
    }
    return lines;
}

// An empty result means there is nothing to list: kind 3, an unknown kind, or kind 1 without
// names.
std::string describeEnd(int kind, const Fields& end) {
    if (kind == kEndWithPrizes) {
        return describePrizes(end.maps("pr"));
    }
    if (const auto names = end.texts("psd"); kind == kEndWithNames && !names.empty()) {
        return fillMark(packText("gdau_win1"), fmt::to_string(fmt::join(names, ", ")));
    }
    return {};
}

}  // namespace

void GMBaseScene::onGMEventGDAU_START(GMJsonMessage message) {
    const Fields start = readTournamentFields(message);
    if (start.empty()) {
        return;
    }
    // Stored even when the message has no tournamentInfo, and before the dialog, which puts this
    // text after the tournament's name.
    myData().tournamentRoomText = start.text("r");
    if (start.hasMap("tournamentInfo")) {
        storeStartedTournament(start.map("tournamentInfo"));
        showTournamentStartBox();
    }
}

void GMBaseScene::onGMEventGDAU_START_DATA(GMJsonMessage message) {
    if (const Fields start = readTournamentFields(message); start.hasMap("i")) {
        storeStartedTournament(start.map("i"));
        showTournamentStartBox();
    }
}

void GMBaseScene::showTournamentStartBox() {
    const auto& me = myData();
    closeDialogServerByName(kTAGNAME_INGAME_DIALOG);
    // The tag lets onGMEventGDAU_END close this dialog once the tournament is over.
    showDialogServer(
        fillMark(packText("gdau_start"), me.tournamentName + " " + me.tournamentRoomText),
        [this] { doProcessGotoGDau(); }, true, true, kTAGNAME_GDAU_START_DIALOG);
}

void GMBaseScene::doProcessGotoGDau() {
    auto& me = myData();
    me.zoneGroup = kLobbyZoneGDau;
    me.isRealMoney = true;
    showDialogWaiting_Long();
    // The join waits in the callback for the server. It reads the room id when it runs, and
    // captures no scene, so it does not depend on this one still existing.
    runOnServer(me.tournamentServerId, [] { GMSendData::getInstance().joinRoom(myData().tournamentRoomId); });
}

void GMBaseScene::onGMEventGDAU_END(GMJsonMessage message) {
    const Fields end = readTournamentFields(message);
    if (end.empty()) {
        return;
    }
    const int kind = end.integer("t");
    // Kind 3 is stored as kTournamentClosed; other kinds are stored as they came, so 2 stays 2.
    myData().tournamentState = kind == kEndWithoutWinners ? kTournamentClosed : kind;
    closeDialogServerByName(kTAGNAME_GDAU_START_DIALOG);
    doProcessEndGDau(describeEnd(kind, end), kind == kEndWithPrizes);
}

// A prize list without winners still shows its title, while an empty text of another kind opens no
// dialog.
void GMBaseScene::doProcessEndGDau(const std::string& content, bool isPrizeList) {
    if (isPrizeList && !content.empty()) {
        showDialogServerWithTitle(packText("gdau_win2"), content);
    } else if (isPrizeList) {
        showDialogServer(packText("gdau_win2"));
    } else if (!content.empty()) {
        showDialogServer(content);
    }
}

void GMBaseScene::onGMEventMovePotUpdate(GMJsonMessage message) {
    if (const Fields pot = message.readFields(); jackpotBubble_ && !pot.empty()) {
        jackpotBubble_->setValue(pot.int64("m"));
    }
}

void GMBaseScene::addItemMoveFrame(Vec2 position) {
    if (!isFullMode()) {
        return;
    }
    auto* container = addNode(this, {}, kZoderShadowExtend - 1);
    GMCommon::autoScaleNode(container);
    // Converted after the scaling, so that the bubble's place takes the container's scale into
    // account.
    auto* bubble = container->addAt(GMItemMovePot::create(), container->toLocal(position));
    bubble->setArt({kKeyGameData, "data_coffer.png"});
    bubble->setCanMove(true);
    bubble->onTouch([this, bubble](engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) {
            // Cleared at the start of a touch; if it is still clear at the end, the touch was a
            // tap and not a drag.
            bubble->setMoving(false);
        } else if (phase == engine::TouchPhase::Ended && !bubble->getMoving()) {
            bubble->setMoving(true);
            engine::log::info("getpos : {:.0f} - {:.0f}", bubble->position().x, bubble->position().y);
            openJackpotWindow();
        }
    });
    jackpotBubble_ = bubble;
}

void GMBaseScene::openJackpotWindow() {
    // The window is made on first use and shown again later. The router may return null, hence the
    // second check.
    if (!jackpotWindow_) {
        jackpotWindow_ = add(router().makeJackpotWindow(this), kZoderShadowExtend + 2);
    }
    if (jackpotWindow_) {
        jackpotWindow_->show();
    }
}

}  // namespace vedo
