/*
 * Runs the start of a hand, from the server's deal to the first turn. onGMEventRECEIVER_LIST_CARDS
 * stores the hand, the players and the roles, then starts the show in dealCard. The picking events
 * drive that show further and clear the picker's display. cbDealCardFinish opens the player's fan,
 * starts the first player's ring and brings up the turn buttons.
 */
#include <algorithm>

#include "chan/deal/GMChanDealCard.h"
#include "common/GMAudio.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"

namespace vedo {
namespace {

constexpr int kFullStock = 23;
constexpr double kFanOpeningSeconds = 1.6;

}  // namespace

// Hand, players and dealer are optional in a deal; where one is absent, the earlier value stays.
// dealCard gets its seats, first player and card before startDeal, and playingUids is replaced
// before markPlayers reads it.
void GMChanScene::onGMEventRECEIVER_LIST_CARDS(const Deal& deal) {
    showBtnReady(false, false);
    GMAudio::getInstance().chiabai();
    if (deal.hand) {
        // The cards stay hidden until the show is over.
        const CardList hand = takeFromPool(*deal.hand);
        if (isSeated) {
            seats.front()->push_backCardHands(hand);
        }
    }
    if (deal.players) {
        playingUids = *deal.players;
        dealCard->setVecSeatIndex(getSeatIndexPlaying());
    }
    if (deal.dealer) {
        firstPlayerUid = *deal.dealer;
        dealCard->setFirstUser(findIndexByUID(firstPlayerUid));
    }
    cardCai = deal.dealerCard;
    stockPickerUid = deal.picker;
    currentRoom().gameState = deal.gameState;
    currentRoom().gameMode = deal.gameMode;

    for (const PotPayment& payment : deal.payments) {
        showPayers(payment);
    }
    // Only the last payment's pot total counts: totals of 3 and then 5 show 5 and the toast. -1
    // marks a deal without payments, which brings no toast.
    const int potUnits = deal.payments.empty() ? -1 : deal.payments.back().potUnits;
    disPlayGaScores(potUnits);
    if (potUnits > 0) {
        showCentreToast(text("chan_user_gopga_chiabai"));
    }

    markPlayers(/*othersSitOut=*/deal.players.has_value());
    stopReadyClock();
    dealCard->setCardCai(cardCai);
    dealCard->startDeal(stockPickerUid == myData().uid);
    stockCountLabel->setText(GMCommon::intToStr(kFullStock));
}

CardList GMChanScene::takeFromPool(const Cards& indices) {
    CardList hand;
    for (const int index : indices) {
        // The card leaves the pool as it joins the hand, in the order the server gave.
        hand.emplace_back(cardPool.getAndRemoveCardStoredByIndex(index));
    }
    return hand;
}

void GMChanScene::markPlayers(bool othersSitOut) {
    const auto plays = [this](const GMUserDataChan& user) {
        return std::find(playingUids.begin(), playingUids.end(), user.uid) != playingUids.end();
    };
    for (const auto& user : roomUsers) {
        // If the deal named its players, anyone not listed is out of the hand. If it did not, a
        // user already marked inHand stays so.
        user->inHand = plays(*user) || (user->inHand && !othersSitOut);
    }
    for (auto* seat : seats) {
        const auto* user = seat->getGMUserDataChan();
        seat->setReady(false);
        // Empty seats are marked in the same way as those of users who are not playing.
        seat->setDisplayDangXem(!user || !plays(*user));
        seat->setEnableKickUser(false);
    }
}

void GMChanScene::cbDealCardChonNocChonCai() {
    if (auto* picker = findUserByUID(stockPickerUid)) {
        picker->setDisplayChonCai(true, wholeSeconds(currentRoom().pickTime));
    }
}

// The event itself is the signal. Picking goes on until onGMEventCHONCAI ends it.
void GMChanScene::onGMEventCHONNOC(const GMJsonMessage& /*message*/) {
    dealCard->chonNoc();
}

void GMChanScene::onGMEventCHONCAI(const GMJsonMessage& /*message*/) {
    dealCard->chonCai();
    endPicking();
}

void GMChanScene::onGMEventAUTO_CHONCAI_CHONNOC(GMJsonMessage message) {
    if (!message.readFields().empty()) {
        dealCard->autoChonNocChonCai();
        endPicking();
    }
}

// Clears every seat, so it works even if the picker no longer has one.
void GMChanScene::endPicking() {
    for (auto* seat : seats) {
        seat->setReady(false);
        seat->setDisplayChonCai(false, 0);
    }
}

void GMChanScene::cbDealCardFinish() {
    if (playingUids.empty()) {
        return;
    }
    if (auto* picker = findUserByUID(stockPickerUid)) {
        picker->setDisplayChonCai(false, 0);
    }
    if (isInHand()) {
        mySeat()->showEffectOpenCardHandsNew();
    }
    auto* dealer = findUserByUID(firstPlayerUid);
    if (dealer) {
        startRing(*dealer);
    }
    if (isMine(dealer)) {
        // The buttons wait for the fan to open. refreshButtonUI reads the table when the delay
        // ends, not when it is set.
        run(act::after(kFanOpeningSeconds, [this] { refreshButtonUI(); }));
    }
    stockPlate->setVisible(true);
}

}  // namespace vedo
