/*
 * Hands out cards from a fixed pool and tracks the table card. Each card made goes into all_,
 * which only grows and so keeps the raw pointers given out valid; stored_ and used_ divide up the
 * cards of the current hand. Taking a card moves it from stored_ to used_, and reset() makes the
 * whole of all_ available again. Seats and the parent node are held weakly, since they may go
 * before the pool does.
 */
#include "chan/GMGroup100Card.h"

#include <fmt/format.h>

#include "chan/GMLogicChan.h"
#include "chan/seat/GMChanUser.h"
#include "engine/stage/Stage.h"

namespace vedo {
namespace {

constexpr int kCopiesOfEachCard = 4;

}  // namespace

void GMGroup100Card::initPool100Cards(engine::Node* parent) {
    parent_ = parent;
    for (int index = GMCard::kChiChi; index <= GMCard::kLastIndex; ++index) {
        for (int copy = 0; copy < kCopiesOfEachCard; ++copy) {
            // 25 indices, from -1 to 23, times 4 copies make the 100 cards. addCardsByIndex()
            // fills only all_, so the store is filled here.
            stored_.emplace_back(addCardsByIndex(index));
        }
    }
}

void GMGroup100Card::setGMCallbackTouch(GMCard::TouchCallback callback) {
    touchCallback_ = std::move(callback);
    for (const auto& card : all_) {
        card->setGMCallbackTouch(touchCallback_);
    }
}

void GMGroup100Card::reset() {
    used_.clear();
    stored_ = all_;
    // Cleared directly and not through setLastCardCuaTri(), so no seat is asked to refresh its
    // column; the loop below takes the outline off.
    tableCard_ = nullptr;
    for (const auto& card : all_) {
        card->stopActions();
        card->setVisible(false);
        card->setRotation(0);
        card->setScale(1);
        card->enableShadown(false);
        card->enableOutline(false);
        card->setSelected(false);
    }
}

GMCard* GMGroup100Card::getCardStoredByIndex(int index) {
    if (GMCard* card = GMLogicChan::findCardByIndex(stored_, index)) {
        return card;
    }
    engine::stage().showMessageBox(fmt::format("Null card == {}", index), "Error");
    // This card is not in stored_, so asking again for the same index before a reset makes yet
    // another one.
    return addCardsByIndex(index);
}

GMCard* GMGroup100Card::getAndRemoveCardStoredByIndex(int index) {
    GMCard* card = getCardStoredByIndex(index);
    used_.emplace_back(card);
    std::erase(stored_, card);
    return card;
}

GMCard* GMGroup100Card::addCardsByIndex(int index) {
    const auto card = GMCard::create();
    card->setVisible(false);
    card->setIndexHidden(index);
    card->setGMCallbackTouch(touchCallback_);
    if (engine::Node* parent = parent_.get()) {
        parent->add(card);
    }
    all_.push_back(card);
    return card.get();
}

void GMGroup100Card::setLastCardCuaTri(GMCard* card, GMChanUser* seat) {
    if (tableCard_) {
        tableCard_->enableOutline(false);
        GMChanUser* oldSeat = tableSeat_.get();
        const GMUserDataChan* user = oldSeat ? oldSeat->getGMUserDataChan() : nullptr;
        // The column is refreshed only while the card still carries the uid of the seat it was
        // played at; a card since tagged for another seat no longer belongs there.
        if (user && user->uid == tableCard_->getUID_Using()) {
            oldSeat->refreshLastCardTri();
        }
    }
    tableCard_ = card;
    // From here on tableCard_ is the new card; the refresh above still ran with the old one in
    // place.
    tableSeat_ = seat;
    if (card) {
        card->enableOutline(true);
    }
}

GMChanUser* GMGroup100Card::getGMChanUserLast() const {
    return tableSeat_.get();
}

void GMGroup100Card::setGMChanUserLast(GMChanUser* seat) {
    tableSeat_ = seat;
}

}  // namespace vedo
