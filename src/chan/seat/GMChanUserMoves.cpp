/*
 * Carries out the moves of one seat: discards, draws, passed cards, eaten groups, and the
 * rebuilding of a seat from its record. A card comes from the seat's hand when takeFromHand finds
 * it there, otherwise from the pool, and that choice also picks the effect. Moves onto a column
 * reserve a place, start the effect, respace the older cards and only then append the new one,
 * because places and z-orders are counted from the column's size. The eating moves start from the
 * last table card that the column moves have set in the pool.
 */
#include <algorithm>
#include <iterator>

#include "chan/GMGroup100Card.h"
#include "chan/GMLogicChan.h"
#include "chan/seat/GMChanUser.h"

namespace vedo {
namespace {

// The z step between rows of a group. Row r of group g gets the base plus g + 25 * r, so row 1 of
// group 0 stays above row 0 of the groups up to number 24.
constexpr int kEatenRowZ = 25;
// One card from the table and three from the seat.
constexpr std::size_t kChiuSize = 4;
constexpr float kPassOnCloseUpDelay = 0.2F;

}  // namespace

// Without a record there is no uid to write, and the card keeps the one it has.
void GMChanUser::tagCard(GMCard& card) const {
    if (record_) {
        card.setUID_Using(record_->uid);
    }
}

GMCard* GMChanUser::takeFromPool(GMGroup100Card& pool, int index) const {
    GMCard* card = pool.getAndRemoveCardStoredByIndex(index);
    tagCard(*card);
    return card;
}

CardList GMChanUser::takeFromPool(GMGroup100Card& pool, const std::vector<int>& indices) const {
    CardList cards;
    for (const int index : indices) {
        cards.emplace_back(takeFromPool(pool, index));
    }
    return cards;
}

// --- The discard column

void GMChanUser::slideInColumn(GMCard& card, float place) const {
    const auto& strip = layout().column;
    GMLogicChan::runEffectSortCardCuaTri(card.position(), strip.anchor, card, strip.flip, place);
}

// Spreads the cards as a full set. With 8 cards and a limit of 7, card i goes to i * 7 / 8, so the
// last stands at 6.125 and place 7 stays free for a newcomer.
void GMChanUser::refreshDisplayCardTri() {
    for (std::size_t i = 0; i < column_.size(); ++i) {
        slideInColumn(*column_[i], layout().columnPlace(i, column_.size()));
    }
}

void GMChanUser::refreshLastCardTri() {
    if (!column_.empty()) {
        // The last card is not one of the older ones, hence the size less one; this gives the
        // place it was reserved on arrival.
        slideInColumn(*column_.back(), layout().newestPlace(column_.size() - 1));
    }
}

void GMChanUser::removeLastCardCuaTri() {
    if (!column_.empty()) {
        column_.pop_back();
        refreshDisplayCardTri();
    }
}

// Call this before the card is appended: the size must count the older cards only, for the place
// as well as for a z-order above theirs.
float GMChanUser::reserveColumnPlace(GMCard& card) const {
    card.setZ(getBeginZorderCuaTri() + static_cast<int>(column_.size()));
    return layout().newestPlace(column_.size());
}

void GMChanUser::addTableCard(GMGroup100Card& pool, GMCard& card) {
    // The new card is not in the column yet, so this respacing leaves alone the effect that has
    // just started on it.
    refreshDisplayCardTri();
    // Before the card joins the column: the pool may have this seat settle what is still its last card.
    pool.setLastCardCuaTri(&card, this);
    column_.emplace_back(&card);
}

void GMChanUser::doDANHBAI(GMGroup100Card& pool, int index) {
    const auto& strip = layout().column;
    // Null means that the hand does not hold this index; the card then comes from the pool and
    // flies out from the seat's position.
    GMCard* own = takeFromHand(index);
    GMCard& card = own ? *own : *takeFromPool(pool, index);
    const float place = reserveColumnPlace(card);
    card.enableShadown(false);
    if (own) {
        // The effect returns its duration, and the hand closes up when half of it has passed.
        refreshHandAfter(GMLogicChan::me_runEffectDanhBai(strip.anchor, card, strip.flip, place) / 2);
    } else {
        GMLogicChan::runEffectDanhBai(position(), strip.anchor, card, strip.flip, place);
    }
    addTableCard(pool, card);
}

void GMChanUser::doBOCNOC(GMGroup100Card& pool, int index) {
    const auto& strip = layout().column;
    GMCard& card = *takeFromPool(pool, index);
    // A drawn card is shaded while a discard is not; rebuildColumn restores the same distinction.
    card.enableShadown(true);
    GMLogicChan::runEffectBocBai(strip.anchor, card, strip.flip, reserveColumnPlace(card));
    addTableCard(pool, card);
}

// The card ends up in the target's column, while this seat notes it in passedOn_, which keeps
// checkAnBai from offering it back. Passing to oneself is played as a plain discard.
void GMChanUser::doTraCuaToUser(GMGroup100Card& pool, int index, GMChanUser& target) {
    if (&target == this) {
        doDANHBAI(pool, index);
        return;
    }
    GMCard* card = takeFromHand(index);
    if (card) {
        target.doTraCuaByCard2(*card);
        refreshHandAfter(kPassOnCloseUpDelay);
    } else {
        card = takeFromPool(pool, index);
        // A card from the pool has no place on the table yet, so the target is told where it
        // starts.
        target.doTraCuaByCard1(*card, position());
    }
    passedOn_.emplace_back(card);
    // The pool is given this seat with the card, although the card lies in the target's column.
    pool.setLastCardCuaTri(card, this);
}

void GMChanUser::doTraCuaByCard1(GMCard& card, engine::Vec2 from) {
    const auto& strip = layout().column;
    GMLogicChan::runEffectTraCua(from, strip.anchor, card, strip.flip, reserveColumnPlace(card));
    receivePassedCard(card);
}

void GMChanUser::doTraCuaByCard2(GMCard& card) {
    const auto& strip = layout().column;
    GMLogicChan::me_runEffectTraCua(strip.anchor, card, strip.flip, reserveColumnPlace(card));
    receivePassedCard(card);
}

void GMChanUser::receivePassedCard(GMCard& card) {
    refreshDisplayCardTri();
    column_.emplace_back(&card);
    // Replaces the uid that a pool card got from the passing seat with that of the receiver.
    tagCard(card);
}

// --- The eaten groups

void GMChanUser::addEatenGroup(CardList group) {
    // The first row of a group lies one above that of the group before: the third group starts at
    // the base plus 2, and its second card gets the base plus 27.
    int z = getBeginZorderCuaTren() + static_cast<int>(eatenGroups_.size());
    for (const auto& card : group) {
        card->setZ(z);
        z += kEatenRowZ;
    }
    eatenGroups_.push_back(std::move(group));
}

bool GMChanUser::checkAnBai(const GMCard* tableCard) const {
    // Compares the card object and not its index, so another card of the same index is not ruled
    // out.
    const auto isTableCard = [&](const auto& card) { return card.get() == tableCard; };
    const auto eats = [&](const auto& card) { return GMLogicChan::checkEatCards(card.get(), tableCard); };
    return std::none_of(passedOn_.begin(), passedOn_.end(), isTableCard) &&
           std::any_of(hand_.begin(), hand_.end(), eats);
}

bool GMChanUser::checkReconnectChiuSuccess(int index) const {
    return std::any_of(eatenGroups_.begin(), eatenGroups_.end(),
                       [index](const CardList& group) { return GMLogicChan::findCardByIndex(group, index); });
}

void GMChanUser::doANBAI(GMGroup100Card& pool, int tableIndex, int handIndex, bool /*flag*/) {
    // The move is dropped unless the pool's last card is the one named, so no card leaves the hand
    // for a table card that is not there.
    GMCard* tableCard = pool.getLastCardCuaTri();
    if (!tableCard || tableCard->getIndex() != tableIndex) {
        return;
    }
    const auto& strip = layout().eaten;
    // Read before addEatenGroup adds to the list, so it is the next free column. The table card
    // takes row 0 and the seat's card row 1.
    const auto column = static_cast<float>(eatenGroups_.size());
    GMCard* card = takeFromHand(handIndex);
    const bool own = card != nullptr;
    const float seconds = GMLogicChan::runEffectAnBai1(strip.anchor, *tableCard, strip.flip, column, 0, own);
    if (own) {
        GMLogicChan::runEffectAnBai2(strip.anchor, *card, strip.flip, column, true);
        refreshHandAfter(seconds / 2);
    } else {
        card = takeFromPool(pool, handIndex);
        card->setPosition(position());
        GMLogicChan::runEffectAnBai1(strip.anchor, *card, strip.flip, column, 1, false);
    }
    addEatenGroup({tableCard, card});
}

void GMChanUser::doCHIU_SUCCESS(GMGroup100Card& pool, int index) {
    GMCard* tableCard = pool.getLastCardCuaTri();
    if (!tableCard) {
        return;
    }
    CardList cards;
    // Copies the matches and leaves the hand as it is, since their number has yet to decide
    // whether the hand is used.
    std::copy_if(hand_.begin(), hand_.end(), std::back_inserter(cards),
                 [index](const auto& card) { return card->getIndex() == index; });
    const bool own = cards.size() == kChiuSize - 1;
    if (!own) {
        // Three times the same index, so the pool is asked for three cards.
        cards = takeFromPool(pool, std::vector(kChiuSize - 1, index));
    }

    const auto& strip = layout().eaten;
    const auto column = static_cast<float>(eatenGroups_.size());
    const float seconds = GMLogicChan::runEffectCHIU1(strip.anchor, *tableCard, strip.flip, column, 0, own);
    int row = 1;
    // Runs over the separate list, so removing cards from the hand does not disturb the loop. Rows
    // count from 1, as the table card has row 0.
    for (const auto& card : cards) {
        if (own) {
            removeFromHand(card.get());
            GMLogicChan::runEffectCHIU2(strip.anchor, *card, strip.flip, column, row++, true);
        } else {
            card->setPosition(position());
            GMLogicChan::runEffectCHIU1(strip.anchor, *card, strip.flip, column, row++, false);
        }
    }
    if (own) {
        refreshHandAfter(seconds / 2);
    }
    // The table card goes in front because addEatenGroup derives the z-order from the position in
    // the list, which must match the rows.
    cards.emplace(cards.begin(), tableCard);
    addEatenGroup(std::move(cards));
}

// --- Joining a hand under way

void GMChanUser::showAllCardsAsGuest(GMGroup100Card& pool) {
    // Both rebuild methods read the record without a test of their own, so this check has to come
    // first.
    if (!record_) {
        return;
    }
    rebuildColumn(pool);
    rebuildEatenGroups(pool);
    if (!record_->handCards.empty()) {
        push_backCardHands(takeFromPool(pool, record_->handCards));
        showEffectReconnectCardHandsNew();
    }
}

// Matches discards one by one: for the column 5, 9, 5 with the single own discard 5, the first 5
// uses up the entry and stays plain, while 9 and the second 5 are shaded.
void GMChanUser::rebuildColumn(GMGroup100Card& pool) {
    const auto& strip = layout().column;
    const CardList cards = takeFromPool(pool, record_->columnCards);
    std::vector<int> discards = record_->ownDiscards;
    for (const auto& card : cards) {
        // Each discard accounts for one card; the others came from the stock, and are grey.
        const auto discard = std::find(discards.begin(), discards.end(), card->getIndex());
        card->enableShadown(discard == discards.end());
        if (discard != discards.end()) {
            discards.erase(discard);
        }
        card->setZ(getBeginZorderCuaTri() + static_cast<int>(column_.size()));
        // Counting one card less puts the last card where newestPlace would: with 9 cards and a
        // limit of 7 it gets 8 * 7 / 8 = 7. The loop body needs at least one card, so the
        // subtraction cannot wrap.
        GMLogicChan::setPosCardCuaTri(strip.anchor, *card, strip.flip,
                                      layout().columnPlace(column_.size(), cards.size() - 1));
        column_.push_back(card);
    }
}

void GMChanUser::rebuildEatenGroups(GMGroup100Card& pool) {
    const auto& strip = layout().eaten;
    const CardList cards = takeFromPool(pool, record_->eatenCards);
    // The number of groups serves as the column below, so the count has to start from zero.
    eatenGroups_.clear();
    for (CardList& group : GMLogicChan::parseCardCuaTrenGuest(cards, record_->groupIndices)) {
        // Four cards are laid out as a chiu, any other number as a plain eaten group.
        const auto place =
            group.size() == kChiuSize ? GMLogicChan::setPosCardCuaTrenChiu : GMLogicChan::setPosCardCuaTrenAn;
        int row = 0;
        for (const auto& card : group) {
            // The group joins the list only after this loop, so its cards all share one column.
            place(strip.anchor, *card, strip.flip, static_cast<float>(eatenGroups_.size()), row++);
        }
        addEatenGroup(std::move(group));
    }
}

}  // namespace vedo
