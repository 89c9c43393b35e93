/*
 * Takes a seated player to the next hand: the ready button, the pot payment that may come first,
 * and the countdown. showBtnReadyIfNeed decides what to offer, and callbackBtnReady passes
 * readiness on, or turns to askForPotPayment while needGopGa is set. isReadySent holds back
 * further offers until the player's own readiness event or onReset clears it.
 */
#include "engine/io/Settings.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "ui/actions/GMActionText.h"
#include "ui/dialogs/GMDialogSystem.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"

namespace vedo {

void GMChanScene::onGMEventROOM_USER_READY(const Readiness& readiness) {
    if (auto* seat = findUserByUID(readiness.uid)) {
        seat->setReady(readiness.isReady);
    }
    if (readiness.uid == myData().uid) {
        isReadySent = false;
        // Nobody withdraws in a tournament.
        if (!readiness.isReady || !isTournamentTable()) {
            showBtnReady(true, readiness.isReady);
        }
    }
}

void GMChanScene::onGMEventROOM_NEW_OWNER(const NewOwner& owner) {
    const auto* ownerSeat = findUserByUID(owner.uid);
    for (auto* seat : seats) {
        // A new owner without a seat gives a null ownerSeat, and then no seat keeps the mark.
        seat->setOwner(seat == ownerSeat);
    }
    const bool ownsRoom = owner.uid == myData().uid;
    setOwnerControls(ownsRoom);
    settingDialog->refreshUI(ownsRoom);
}

void GMChanScene::showBtnReadyIfNeed() {
    if (isReadySent || isHandRunning() || !isSeated) {
        return;
    }
    // isSeated holds here, so the front seat is the player's own: refreshDisplayUser turns the
    // order that way.
    if (seats.front()->IsReady()) {
        if (!isTournamentTable()) {
            showBtnReady(true, true);
        }
    } else {
        showBtnReady(true, false);
        if (needGopGa) {
            askForPotPayment();
        } else if (isTournamentTable() || engine::settings::getBool(kbAutoReady)) {
            callbackBtnReady();
        }
    }
    if (roomUsers.size() >= 2) {
        const GMRoomInfoData& room = currentRoom();
        // A positive readyTimeLeft wins. With 0 left and a readyTime of 15000, the clock starts at
        // 15.
        showClockCountReadyTime((room.readyTimeLeft > 0 ? room.readyTimeLeft : room.readyTime) / 1000);
    }
}

void GMChanScene::callbackBtnReady() {
    if (!needGopGa) {
        isReadySent = true;
        GMBaseGameScene::callbackBtnReady();
    } else if (offersToGetReady()) {
        askForPotPayment();
    }
}

void GMChanScene::askForPotPayment() {
    constexpr auto kTitleKey = "chan_gopga_title";
    // The box is named after its title key, so a repeated request finds it still open and does not
    // stack another.
    if (childNamed(kTitleKey)) {
        return;
    }
    const auto agree = [this] {
        // This must come before callbackBtnReady, which would otherwise ask for the payment again.
        needGopGa = false;
        callbackBtnReady();
    };
    if (auto* box = showConfirmBox(text(kTitleKey), text("chan_gopga_content"), agree)) {
        box->setName(kTitleKey);
        box->setcbCancel(requestLeave);
    }
}

void GMChanScene::callbackAutoReadySetting(bool on) {
    if (on && offersToGetReady() && btnReady->isVisible()) {
        callbackBtnReady();
    }
}

void GMChanScene::showClockCountReadyTime(int seconds) {
    if (seconds <= 0) {
        readyClockLabel->stopActions();
        readyClockLabel->setText("0");
        hideReadyClock();
        return;
    }
    // The label's text doubles as the running flag, which is why stopping writes "0". A start
    // during a running count is ignored and does not restart it.
    const bool isCounting = GMCommon::strToInt(readyClockLabel->text()) != 0;
    if (isCounting) {
        return;
    }
    readyClockLabel->stopActions();
    readyClockLabel->setText(GMCommon::intToStr(seconds));
    readyClockLabel->setVisible(true);
    readyClockLabel->run(
        act::sequence(GMActionText::create(seconds, 0), act::call([this] { hideReadyClock(); })));
    if (gdauWaitLabel && awaitsFirstHand_) {
        gdauWaitLabel->setVisible(true);
    }
}

void GMChanScene::hideReadyClock() {
    readyClockLabel->setVisible(false);
    if (gdauWaitLabel) {
        gdauWaitLabel->setVisible(false);
    }
}

void GMChanScene::stopReadyClock() {
    showClockCountReadyTime(0);
    // With this cleared, the next countdown uses the full readyTime.
    currentRoom().readyTimeLeft = 0;
}

}  // namespace vedo
