/*
 * Puts fixed cards and players on the table so that its layouts can be looked at. Two helpers
 * build the card lists, one by counting through a range of indices and one by repeating them. The
 * deal and discard tests act after a delay of two seconds, while the others change the seats or
 * the users at once.
 */
#include <numeric>

#include "chan/deal/GMChanDealCard.h"
#include "table/GMChanScene.h"

namespace vedo {
namespace {

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. A last below first - 1 would ask for a
// negative size.
Cards range(int first, int last) {
    Cards cards(last - first + 1);
    std::iota(cards.begin(), cards.end(), first);
    return cards;
}

// Copies stay side by side: {19, 20} with two times gives 19, 19, 20, 20.
Cards repeatEach(const Cards& cards, std::size_t times) {
    Cards repeated;
    for (const int card : cards) {
        repeated.insert(repeated.end(), times, card);
    }
    return repeated;
}

}  // namespace

void GMChanScene::testDealCard() {
    run(act::after(2, [this] {
        dealCard->setCardCai(5);
        dealCard->startDeal(true);
    }));
}

void GMChanScene::testFireCards() {
    run(act::after(2, [this] {
        for (const int index : range(1, 4)) {
            for (auto* seat : seats) {
                seat->doDANHBAI(cardPool, index);
            }
        }
    }));
}

void GMChanScene::testCardHands() {
    seats.front()->push_backCardHands(takeFromPool(range(0, 19)));
    seats.front()->showEffectOpenCardHandsNew();
}

void GMChanScene::testGuestCards() {
    if (auto* user = seats.front()->getGMUserDataChan()) {
        user->eatenCards = {7, 7, 7, 7, 2, 2, 4, 4, 4, 4};
        user->groupIndices = {7, 2, 4, 4};
    }
}

void GMChanScene::testDisPlay4USerAllCards() {
    roomUsers.clear();
    for (int seat = 0; seat < GMBaseUser::kSlotCount; ++seat) {
        const auto& user = roomUsers.emplace_back(engine::make<GMUserDataChan>());
        user->displayName = "xxx";
        user->seat = seat;
        user->money = 10000;
        user->groupIndices = seat % 2 == 0 ? range(1, 6) : range(7, 12);
        // Six groups, two copies of each index, make 12 eaten cards per player.
        user->eatenCards = repeatEach(user->groupIndices, 2);
        user->columnCards = range(13, 18);
    }
    Cards& hand = roomUsers.front()->handCards;
    hand = repeatEach(range(19, 23), 4);
    // Five indices four times make 20 cards; dropping the last 23 leaves 19.
    hand.pop_back();

    refreshDisplayUser();
    for (auto* seat : seats) {
        seat->showAllCardsAsGuest(cardPool);
    }
}

}  // namespace vedo
