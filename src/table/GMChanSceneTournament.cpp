/*
 * Turns the table into a tournament table, keeps its score, round and clock labels current, and
 * moves the player into the tournament. A score request is answered by standings, which update the
 * seats and restart the clock; the clock in turn asks for new scores as it runs down. The labels
 * are null until the widgets are built, so the methods that write to them test for that first. A
 * move during the player's own hand is put off through isMoveDeferred_.
 */
#include <fmt/format.h>

#include <algorithm>

#include "common/GMDocsdk.h"
#include "net/GMSendData.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "tournament/Clock.h"
#include "wallet/TopUp.h"

namespace vedo {
namespace {

constexpr int kSecondsBetweenScoreRequests = 30;

}  // namespace

void GMChanScene::becomeTournamentTable() {
    GM_ME_Data& me = myData();
    me.zoneGroup = kLobbyZoneGDau;
    // The ids of the present room are kept as the tournament's; moveToTournament later compares
    // the current server with this one.
    me.tournamentServerId = me.room.serverId;
    me.tournamentRoomId = me.room.roomId;
    showMat(kLobbyZoneGDau);
    btnGa->setVisible(false);
    // The clock label marks whether the widgets exist, so a second call does not add them twice.
    if (!gdauClockLabel) {
        buildTournamentWidgets();
    }
    readyClockLabel->setPosition({0, -50});
    GMSendData::getInstance().requestScoreGDau();
}

void GMChanScene::buildTournamentWidgets() {
    topUpUI = addTopUpWindow(this);
    // The button's pictures are in the extension pack, which a player who resumes here may lack.
    if (topUpUI && isFullMode()) {
        addControl({kKeyGameData, "data_zudeviz_in_1.png", "data_zudeviz_in_2.png"}, {1030, 660}, 335,
                   [this] { topUpUI->show(); });
    }

    const auto addText = [this](const std::string& content, const TextStyle& style, Vec2 position) {
        return unstretched(addLabel(this, content, style, position, kControlsZ));
    };
    gdauRoundLabel = addText("00/00", kCaptionStyle, {245, 686.45});
    gdauClockLabel = addText("00:00:00", kCaptionStyle, {245, 626.45});

    constexpr TextStyle kFinalsStyle{.font = kFontSystem3Title, .size = 40, .outline = 1};
    auto* finals = addText(packText("gdau_only_u"), kFinalsStyle, {640, 390});
    // The clock is a child of the caption, centred 40 below its origin, so hiding the caption
    // hides both.
    gdauFinalLabel = addLabel(finals, "00:00:00", kFinalsStyle, {finals->size().width / 2, -40});
    finals->setVisible(false);

    gdauWaitLabel = addText(packText("gdau_wait_user"),
                            {.font = kFontSystem3Title,
                             .size = 44,
                             .color = engine::kYellow,
                             .outline = 1,
                             .align = engine::Align::Centre},
                            {640, 420});
    gdauWaitLabel->setVisible(false);
}

void GMChanScene::onGMEventGDauScoreInGame(const Standings& standings) {
    for (const auto& row : standings.rows) {
        // The rows carry no uid, so a seat is found by display name. Seats without a user are
        // passed over, and a row that matches no seat is ignored.
        const auto seat = std::find_if(seats.begin(), seats.end(), [&](const GMChanUser* candidate) {
            const auto* user = candidate->getGMUserDataChan();
            return user && user->displayName == row.displayName;
        });
        if (seat != seats.end()) {
            (*seat)->setGDauScore(row.score);
        }
    }
    showCountGDau(standings.gamesPlayed, standings.gamesInTotal);
    // Whole seconds: 95,999 milliseconds start the clock at 95.
    runActionTimeGDau(standings.timeLeft / 1000);
}

void GMChanScene::onGMEventGDauTimeVaoChungKetLuon(const FinalsCountdown& countdown) {
    // The countdown is for a player who is alone in the room. With any other number of users it
    // gets 0, for which the callback hides the caption.
    runActionGDauVaoChungKetLuon(roomUsers.size() == 1 ? countdown.timeLeft / 1000 : 0);
}

void GMChanScene::showCountGDau(int played, int total) {
    if (gdauRoundLabel) {
        // Both numbers are padded to two digits: 3 of 12 reads 03/12.
        gdauRoundLabel->setText(fmt::format("{:02}/{:02}", played, total));
    }
}

void GMChanScene::runActionTimeGDau(std::int64_t seconds) {
    if (!gdauClockLabel) {
        return;
    }
    // From 95 seconds the scores are requested at 91, 61, 31 and 1. From 91 the first request
    // comes at 61, because the starting second is left out.
    runCountdown(gdauClockLabel, seconds, [seconds](std::int64_t left) {
        // Not at the start: the answer sets the clock to this same second, and would ask again at once.
        if (left < seconds && left % kSecondsBetweenScoreRequests == 1) {
            GMSendData::getInstance().requestScoreGDau();
        }
    });
}

void GMChanScene::runActionGDauVaoChungKetLuon(std::int64_t seconds) {
    if (!gdauFinalLabel) {
        return;
    }
    runCountdown(gdauFinalLabel, seconds,
                 [this](std::int64_t left) { gdauFinalLabel->parent()->setVisible(left > 0); });
}

// Sets the wish to move at once, but leaves the move itself to moveToTournament, either now or
// after the hand.
void GMChanScene::doProcessGotoGDau() {
    isGotoGDau = true;
    // A player finishes the hand first; the reset after it then leaves the room.
    isMoveDeferred_ = isInHand() && isHandRunning();
    if (!isMoveDeferred_) {
        moveToTournament();
    }
}

void GMChanScene::moveToTournament() {
    isMoveDeferred_ = false;
    isLeavingToGDau = false;
    // The qualified call runs the base class's move. An unqualified one would come back to the
    // override above, which calls this method.
    GMBaseGameScene::doProcessGotoGDau();
    // The configuration lacks that server. The spinner's time-out reconnects, and would try again for ever.
    if (currentRoom().serverId != myData().tournamentServerId) {
        isGotoGDau = false;
    }
}

// Clears the wish to move before the base class handles the end, then asks for fresh scores if
// this is still a tournament table.
void GMChanScene::doProcessEndGDau(const std::string& content, bool isPrizeList) {
    isGotoGDau = false;
    GMBaseGameScene::doProcessEndGDau(content, isPrizeList);
    if (isTournamentTable()) {
        GMSendData::getInstance().requestScoreGDau();
    }
}

}  // namespace vedo
