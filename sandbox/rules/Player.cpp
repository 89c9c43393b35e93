/*
 * Answers what one player may do with the cards held and which fault a choice would bring, and
 * moves cards from the hand into exposed groups. The questions read the hand, groups and discards
 * as they stand, so they must be asked before the move changes any of these.
 */
#include "sandbox/rules/Player.h"

#include <algorithm>

namespace sandbox {

int Player::count(Card card) const {
    return static_cast<int>(std::count(hand.begin(), hand.end(), card));
}

Cards Player::columnCards() const {
    Cards cards;
    for (const Laid& laid : column) {
        cards.push_back(laid.card);
    }
    return cards;
}

bool Player::mayChiu(Card tableCard) const {
    // A card must be left for trả cửa.
    return !barred && count(tableCard) == kCopies - 1 && hand.size() >= kCopies;
}

bool Player::isTreoTranh(Card tableCard, Card handCard) const {
    // True for eating with an equal card when chíu was possible, or with a different card while
    // holding a copy of the table card.
    return handCard == tableCard ? mayChiu(tableCard) : count(tableCard) > 0;
}

Fault Player::faultOfEating(Card tableCard, Card handCard) const {
    // An even count means that the hand card sits in pairs, and eating would split one; of 1 or 3
    // copies, one is spare.
    if (handCard != tableCard && count(handCard) % 2 == 0) {
        return Fault::BrokeChan;
    }
    return std::count(discarded.begin(), discarded.end(), tableCard) > 0 ? Fault::AteDiscarded : Fault::None;
}

Fault Player::faultOfDiscarding(Card card) const {
    // expose puts the table card first, so group[0] is the card that was taken.
    if (std::any_of(groups.begin(), groups.end(), [&](const Cards& group) { return group[0] == card; })) {
        return Fault::DiscardedEaten;
    }
    return std::count(discarded.begin(), discarded.end(), card) > 0 ? Fault::DiscardedTwice : Fault::None;
}

bool Player::hasFaultlessDiscard() const {
    return std::any_of(hand.begin(), hand.end(),
                       [&](Card card) { return faultOfDiscarding(card) == Fault::None; });
}

void Player::remove(Card card) {
    // Takes out a single copy, which must be there: erasing the end iterator is undefined.
    hand.erase(std::find(hand.begin(), hand.end(), card));
}

void Player::expose(Card tableCard, Card handCard, int copies) {
    groups.push_back({tableCard});
    for (int copy = 0; copy < copies; ++copy) {
        remove(handCard);
        groups.back().push_back(handCard);
    }
}

}  // namespace sandbox
