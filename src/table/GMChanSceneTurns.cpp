/*
 * Carries the server's turn events over to the seats, the buttons, the captions and the stock
 * counter. Handlers look seats up by uid and leave out the seat's part when none is found. Turn
 * changes and draws both end in beginTurn, which picks the ring and offers the player's buttons. A
 * card taken by eating or by chíu goes through handOverTableCard, which settles who holds it.
 * Buttons are hidden before new ones are shown, so no choice from an earlier event lingers.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"

namespace vedo {

void GMChanScene::onGMEventCHUYENLUOT(const TurnChange& change) {
    // The two halves are independent: a message may end a turn, begin one, do both or do neither.
    if (change.endsTurn) {
        stopRings();
    }
    hidenAllbuttonUI();
    waitChiuLabel->setVisible(false);
    if (change.next) {
        beginTurn(*change.next);
    }
}

void GMChanScene::beginTurn(const Turn& turn) {
    auto* seat = findUserByUID(turn.uid);
    // After báo the server moves for the player.
    if (!seat || seat->getIsBatBao()) {
        return;
    }
    // A turn with a claim open gets the half-length ring, whoever the player is; the buttons below
    // are for the own seat alone.
    if (turn.mayChiu || turn.mayWin) {
        startShortRing(*seat);
    } else {
        startRing(*seat);
    }
    if (!isMine(seat)) {
        return;
    }
    hidenAllbuttonUI();
    refreshButtonUI();
    if (turn.mayChiu) {
        btnChiu->setVisible(true);
        runActionButtonChiu();
    }
    if (turn.mayWin) {
        btnU->setVisible(true);
        runActionButtonU();
    }
}

void GMChanScene::onGMEventDANHBAI(const Discard& discard) {
    if (auto* seat = findUserByUID(discard.uid)) {
        seat->doDANHBAI(cardPool, discard.card);
    }
}

// A draw carries its own turn. The card is placed first, and beginTurn then starts the ring and
// the buttons for the same uid.
void GMChanScene::onGMEventBOCNOC(const StockDraw& draw) {
    showStock(draw.stockSize);
    announcePayment(draw.payment, "chan_user_gopga_nhai");
    if (auto* seat = findUserByUID(draw.turn.uid)) {
        seat->doBOCNOC(cardPool, draw.card);
    }
    beginTurn(draw.turn);
}

void GMChanScene::onGMEventAN(const Eat& eat) {
    auto* seat = findUserByUID(eat.uid);
    if (seat) {
        seat->doANBAI(cardPool, eat.tableCard, eat.handCard, eat.flag);
        startRing(*seat);
    }
    // This clears the pool's record of the table card, so it comes after the seat has been told to
    // eat it.
    handOverTableCard(eat.tableCard, seat);
    if (isMine(seat)) {
        refreshButtonUI();
    }
}

// The card that was passed stays where the draw put it.
void GMChanScene::onGMEventDUOI(GMJsonMessage message) {
    engine::log::debug("GMChanScene::onGMEventDUOI");
    onGMEventSoundInGame(std::move(message));
}

void GMChanScene::onGMEventTRACUA(const PassOn& pass) {
    auto* giver = findUserByUID(pass.giver);
    // The card moves between two seats, so both must be found; otherwise it is not moved and the
    // waiting caption stays.
    auto* receiver = findUserByUID(pass.receiver);
    if (giver && receiver) {
        giver->doTraCuaToUser(cardPool, pass.card, *receiver);
        waitChiuLabel->setVisible(false);
    }
    if (isMine(giver)) {
        btnTraCua->setVisible(false);
    }
}

void GMChanScene::onGMEventCO_THE_CHIU(const Chiu& chiu) {
    hidenAllbuttonUI();
    if (chiu.isOffer) {
        offerChiu(chiu);
    } else {
        makeChiu(chiu);
    }
}

// No ring runs for another player, as it would give away who holds the three cards.
void GMChanScene::offerChiu(const Chiu& chiu) {
    stopRings();
    if (auto* seat = findUserByUID(chiu.uid); isMine(seat)) {
        showChiuButtons();
        startShortRing(*seat);
    } else {
        waitChiuLabel->setVisible(true);
    }
}

void GMChanScene::makeChiu(const Chiu& chiu) {
    announcePayment(chiu.payment, "chan_user_gopga_chiu");
    auto* seat = findUserByUID(chiu.uid);
    // The button for passing a card on appears for the player who made the chíu, and
    // onGMEventTRACUA hides it again when that player has passed one.
    btnTraCua->setVisible(isMine(seat));
    if (seat) {
        stopRings();
        startShortRing(*seat);
        seat->doCHIU_SUCCESS(cardPool, chiu.card);
    }
    handOverTableCard(chiu.card, seat);
}

// Takes one of two paths. A list of players who declined narrows an open window and ends there,
// even if candidates came along. Otherwise the window opens: the candidates are marked, and this
// player gets either the win buttons or the waiting caption.
void GMChanScene::onGMEventCO_THE_U(const WinWindow& window) {
    if (window.declined) {
        narrowWinWindow(*window.declined);
        return;
    }
    hidenAllbuttonUI();
    bool mayWin = false;
    if (window.candidates) {
        stopRings();
        for (const std::string& uid : *window.candidates) {
            if (auto* seat = findUserByUID(uid)) {
                seat->setDang_U(true);
                // Once true it stays true, so later candidates cannot undo a match with the own
                // seat.
                mayWin = mayWin || isMine(seat);
            }
        }
    }
    if (mayWin) {
        // mySeat() can be dereferenced here, because mayWin is set only after the own seat was
        // found among the candidates.
        startShortRing(*mySeat());
        showWinButtons();
    } else {
        waitU411Label->setVisible(true);
        waitChiuLabel->setVisible(false);
    }
}

// Takes the claim mark from those who declined. With two candidates, the caption stays after the
// first declines, as the other is still marked, and goes after the second.
void GMChanScene::narrowWinWindow(const Uids& declined) {
    for (const std::string& uid : declined) {
        if (auto* seat = findUserByUID(uid)) {
            seat->nextTURN();
            seat->setDang_U(false);
        }
    }
    if (std::none_of(seats.begin(), seats.end(), [](const GMChanUser* seat) { return seat->getDang_U(); })) {
        waitU411Label->setVisible(false);
    }
}

void GMChanScene::onGMEventUSER_ERROR(const Penalty& penalty) {
    auto* seat = findUserByUID(penalty.uid);
    // A penalty that does not apply, or is for an unknown uid, changes nothing on the table.
    if (!penalty.applies || !seat) {
        return;
    }
    seat->setDisplayBatBao(true);
    if (isMine(seat)) {
        hideTurnButtons();
        showCentreToast(text("play_error_root_me") + faultName(penalty.fault));
    } else {
        showCentreToast(seat->getGMUserDataChan()->displayName + text("play_error_root_guest") +
                        faultName(penalty.fault));
    }
}

// Moves the ownership of the last table card to its taker. If the pool's last card has another
// index, or there is none, nothing is touched.
void GMChanScene::handOverTableCard(int index, const GMChanUser* taker) {
    GMCard* card = cardPool.getLastCardCuaTri();
    if (!card || card->getIndex() != index) {
        return;
    }
    // The old holder is found through the card's uid, so this must come before the uid is
    // overwritten with the taker's.
    if (auto* holder = findUserByUID(card->getUID_Using())) {
        holder->removeLastCardCuaTri();
    }
    if (taker) {
        card->setUID_Using(taker->getGMUserDataChan()->uid);
    }
    cardPool.setLastCardCuaTri(nullptr, nullptr);
}

void GMChanScene::showStock(int size) {
    stockCountLabel->setText(GMCommon::intToStr(size));
    stockPlate->setVisible(true);
}

void GMChanScene::startRing(GMChanUser& seat) {
    const float seconds = wholeSeconds(currentRoom().turnTime);
    seat.turnMe(seconds, seconds);
}

void GMChanScene::startShortRing(GMChanUser& seat) {
    // The time is halved before the fraction is dropped: 15,000 milliseconds give 7,500 and so 7
    // seconds.
    const float seconds = wholeSeconds(currentRoom().turnTime / 2);
    seat.turnMe(seconds, seconds);
}

// Goes through all the seats, so the caller need not know whose ring is running.
void GMChanScene::stopRings() {
    for (auto* seat : seats) {
        seat->nextTURN();
    }
}

std::string GMChanScene::faultName(int code) {
    // The code becomes part of the text's key: 3 looks up play_error_code3.
    return textOr(fmt::format("play_error_code{}", code));
}

}  // namespace vedo
