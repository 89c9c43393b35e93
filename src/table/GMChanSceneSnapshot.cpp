/*
 * Rebuilds the table from a full snapshot of the room, even in the middle of a hand.
 * onGMEventROOM_INFO updates the room record first, since the later steps work from it, then seats
 * the users, and after that calls restoreHand, which finds players through their seats.
 * restoreHand settles on an open win window, an open chiu or a running turn and brings back the
 * matching rings and buttons. A hand still being dealt is opened after a delay.
 */
#include <algorithm>

#include "chan/deal/GMChanDealCard.h"
#include "common/GMDocsdk.h"
#include "net/GMSendData.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "ui/Tournament.h"

namespace vedo {
namespace {

bool isMoneyZone(int zoneGroup) {
    // Relies on the zone constants being in ascending order; both ends count as money zones.
    return zoneGroup >= kLobbyZoneBinhDan && zoneGroup <= kLobbyZoneQuyToc;
}

void resumeRing(GMChanUser& seat, int timeLeft) {
    seat.turnMe(wholeSeconds(timeLeft), wholeSeconds(currentRoom().turnTime));
}

}  // namespace

void GMChanScene::onGMEventROOM_INFO(const RoomSnapshot& snapshot) {
    GM_ME_Data& me = myData();
    GMRoomInfoData& room = me.room;
    room = snapshot.appliedTo(room);
    me.isRealMoney = snapshot.isRealMoney;
    if (snapshot.isTournament) {
        becomeTournamentTable();
    } else {
        adoptZone(snapshot.zoneGroup);
    }

    // Must be set before setDisplaySettingGa, which clears it when the pot is off, and before
    // loadRoomUser, which may ask for the payment through showBtnReadyIfNeed.
    needGopGa = snapshot.asksPotPayment;
    disPlayRoomInfo(room.bet, room.roomId, room.gameMode, room.turnTime / 1000);
    // A pickTime longer than the dealTime gives 0 instead of a negative time: 5000 and 6000 result
    // in 0.
    dealCard->setTimeTronBai(
        std::max(0.F, static_cast<float>(room.dealTime) - static_cast<float>(room.pickTime)));
    setDisplaySettingGa(room.chickenMode == kPotOn);
    disPlayGaScores(snapshot.potUnits);
    if (room.gameState == kPlaying) {
        showStock(snapshot.stockSize);
    }
    if (snapshot.users) {
        loadRoomUser(*snapshot.users);
    }
    restoreHand(snapshot);

    if (isFullMode() && !me.tournamentId.empty() && me.tournamentState == kTournamentToAnnounceAgain &&
        !isTournamentTable()) {
        // The state moves on before the dialog opens, so the next snapshot does not announce the
        // same start again.
        me.tournamentState = kTournamentStarted;
        showDialogServer(
            fillMark(packText("gdau_start"), me.tournamentName), [this] { doProcessGotoGDau(); },
            /*urgent=*/false, /*enableCancel=*/true, kTAGNAME_GDAU_START_DIALOG);
    }
    showSeatsFor(room.maxUsers);
    if (kEnableDebugSetbai) {
        GMSendData::getInstance().setChiaBaiFix(room.roomId, hasOwnerControls_);
    }
}

// An invitation or a resumed game can lead into a room of another zone.
void GMChanScene::adoptZone(int zoneGroup) {
    // Both the new zone and the current one must be money zones; otherwise the player's zone and
    // the mat stay as they are.
    if (isMoneyZone(zoneGroup) && isMoneyZone(myData().zoneGroup)) {
        myData().zoneGroup = zoneGroup;
        showMat(zoneGroup);
    }
}

void GMChanScene::showSeatsFor(int maxUsers) {
    // Two places use slots 0 and 2, the same ones refreshDisplayUser fills for two sitters. A
    // third adds slot 1 and a fourth slot 3, and other sizes change nothing.
    if (maxUsers >= 2 && maxUsers <= 4) {
        seats[0]->setVisible(true);
        seats[1]->setVisible(maxUsers >= 3);
        seats[2]->setVisible(true);
        seats[3]->setVisible(maxUsers == 4);
    }
}

void GMChanScene::restoreHand(const RoomSnapshot& snapshot) {
    // An open win window outranks a chiu, and both outrank the ordinary turn, so at most one of
    // the three is restored.
    if (snapshot.winWindow) {
        restoreWinWindow(*snapshot.winWindow);
        return;
    }
    if (snapshot.chiu) {
        restoreChiu(*snapshot.chiu);
        return;
    }
    if (auto* mover = findUserByUID(snapshot.mover)) {
        resumeRing(*mover, snapshot.turnTimeLeft);
        const Choice choice = getStatusUserReconnect(*mover);
        if (isMine(mover)) {
            refreshButtonUIReconnect(choice);
        }
    }
    if (currentRoom().gameState == kDealing) {
        restoreDealing(snapshot);
    }
}

void GMChanScene::restoreWinWindow(const RoomSnapshot::OpenWinWindow& window) {
    bool mayWin = false;
    for (const std::string& uid : window.candidates) {
        if (auto* seat = findUserByUID(uid)) {
            resumeRing(*seat, window.timeLeft);
            mayWin = mayWin || isMine(seat);
        }
    }
    // Buttons appear if the player is among the candidates. Everyone else sees the label that says
    // others are deciding.
    if (mayWin) {
        hidenAllbuttonUI();
        showWinButtons();
    } else {
        waitU411Label->setVisible(true);
    }
}

void GMChanScene::restoreChiu(const RoomSnapshot::OpenChiu& chiu) {
    auto* claimant = findUserByUID(chiu.uid);
    if (claimant) {
        resumeRing(*claimant, chiu.timeLeft);
    }
    // isMine has to be false for a missing claimant, because the code below dereferences it.
    if (!isMine(claimant)) {
        return;
    }
    hidenAllbuttonUI();
    if (claimant->checkReconnectChiuSuccess(chiu.card)) {
        btnTraCua->setVisible(true);
        return;
    }
    // The holder of the claimed card is found by its last card: the first seat whose card index
    // equals chiu.card is handed to cardPool before the buttons appear.
    for (auto* seat : seats) {
        if (auto* last = seat->getLastCardCuaTriReconnect(); last && last->getIndex() == chiu.card) {
            cardPool.setLastCardCuaTri(last, seat);
            break;
        }
    }
    showChiuButtons();
}

// The dealing show cannot be joined halfway, so the hand stays hidden until the others have seen it out.
void GMChanScene::restoreDealing(const RoomSnapshot& snapshot) {
    auto* dealer = findUserByUID(snapshot.dealer);
    auto* own = mySeat();
    if (!dealer || !own) {
        return;
    }
    own->reconnectShowCardHands(false);
    // The stock size is copied, because the snapshot may be gone by the time this runs.
    const auto openHand = [this, dealer, own, stockSize = snapshot.stockSize] {
        startRing(*dealer);
        own->reconnectShowCardHands(true);
        own->showEffectOpenCardHandsNew();
        showStock(stockSize);
        if (own->checkReconnectNhaCaiDanhDautien()) {
            refreshButtonUIReconnect(Choice::Discard);
        }
    };
    // A negative time left counts as 0. Dividing by a double keeps the fraction, so 3500 waits 3.5
    // seconds.
    addNotice("chan_wait_user_chonnocboccai")
        ->run(act::sequence(act::after(std::max(0, snapshot.dealTimeLeft) / 1000.0, openHand),
                            act::removeSelf()));
}

// Translates the seat's status into the buttons to offer. In the two eating cases it also records
// the card on offer in cardPool, and restoreHand relies on this for any mover, not just the
// player.
GMChanScene::Choice GMChanScene::getStatusUserReconnect(GMChanUser& seat) {
    const auto canEatFrom = [&](GMChanUser* owner) {
        GMCard* card = owner ? owner->getLastCardCuaTriReconnect() : nullptr;
        if (card) {
            cardPool.setLastCardCuaTri(card, owner);
        }
        return seat.checkAnBai(card);
    };
    const auto* user = seat.getGMUserDataChan();
    switch (user ? user->status : -1) {
        case kStatusFirstDiscard:
            return seat.checkReconnectNhaCaiDanhDautien() ? Choice::Discard : Choice::None;
        case kStatusDrawOrEat:
            // Here the card on offer is the last one of the left neighbour, while kStatusEatOrPass
            // looks at the seat's own last card. Without a neighbour or a card, checkAnBai is
            // given null.
            return canEatFrom(getUserPlayingLeftOfUser(seat)) ? Choice::EatOrDraw : Choice::Draw;
        case kStatusDiscard:
            return Choice::Discard;
        case kStatusEatOrPass:
            return canEatFrom(&seat) ? Choice::EatOrPass : Choice::Pass;
        default:
            return Choice::None;
    }
}

void GMChanScene::refreshButtonUIReconnect(Choice choice) {
    // Buttons from an earlier state are hidden first, so that those of this choice stand alone.
    hidenAllbuttonUI();
    showTurnButtons(choice);
}

}  // namespace vedo
