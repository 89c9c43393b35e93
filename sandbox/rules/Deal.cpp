/*
 * Deals a hand by chance around whatever the rig fixes, and can tell beforehand whether a rig is
 * possible. Rigged cards go to the hands and the stock first; then the rest of the deck is
 * shuffled and fills the gaps from its back, so that its front card is still there when the dealer
 * is settled. Unless the rig fixes the dealer, the rank of that front card, counted from the
 * picker, decides who it is.
 */
#include "sandbox/rules/Deal.h"

#include <algorithm>

#include "sandbox/base/Random.h"

namespace sandbox {
namespace {

Cards shuffledRest(const Deal& deal, Random& random) {
    CardCounts taken(deal.stock);
    for (const Cards& hand : deal.hands) {
        taken.add(hand);
    }
    Cards deck;
    for (Card card = kChiChi; card <= kLastCard; ++card) {
        // Needs at most four copies taken, because a negative number would be converted to a huge
        // count.
        deck.insert(deck.end(), kCopies - taken[card], card);
    }
    random.shuffle(deck);
    return deck;
}

void fill(Cards& cards, std::size_t size, Cards& deck) {
    while (cards.size() < size) {
        cards.push_back(deck.back());
        deck.pop_back();
    }
}

// An empty seat equals no number, so it gives nothing, just like a seat that is not in the list.
std::optional<int> playerAt(const std::vector<int>& seats, std::optional<int> seat) {
    const auto found = std::find(seats.begin(), seats.end(), seat);
    return found == seats.end() ? std::nullopt : std::optional(static_cast<int>(found - seats.begin()));
}

int countedTo(const Deal& deal, Card cai) {
    // The picker counts as 1. With picker 2, four players and card 9 of rank 5, (2 + 5 - 1) % 4 =
    // 2 is the picker again.
    return (deal.picker + rankOf(cai) - 1) % static_cast<int>(deal.hands.size());
}

}  // namespace

bool DealRig::isPossible() const {
    Cards all = stock;
    int dealers = 0;
    for (const auto& [seat, hand] : hands) {
        if (hand.size() > kHandSize + 1) {
            return false;
        }
        dealers += hand.size() > kHandSize ? 1 : 0;
        all.insert(all.end(), hand.begin(), hand.end());
    }
    return dealers <= 1 && stock.size() <= kStockSize && std::all_of(all.begin(), all.end(), [&](Card card) {
               return isCard(card) && std::count(all.begin(), all.end(), card) <= kCopies;
           });
}

Deal dealCards(const std::vector<int>& seats, int pickerSeat, const DealRig& rig, Random& random) {
    Deal deal;
    deal.picker = playerAt(seats, rig.pickerSeat).value_or(playerAt(seats, pickerSeat).value_or(0));
    deal.stock = rig.stock;
    std::optional<int> dealer = playerAt(seats, rig.dealerSeat);
    for (const int seat : seats) {
        deal.hands.push_back(rig.hands.contains(seat) ? rig.hands.at(seat) : Cards());
        // A rigged hand of 20 overrides the rig's dealerSeat.
        if (deal.hands.back().size() > kHandSize) {
            dealer = playerAt(seats, seat);
        }
    }

    Cards deck = shuffledRest(deal, random);
    if (dealer) {
        // With a dealer fixed, turn up a cái that really counts to that player, if one is left.
        const auto cai = std::find_if(deck.begin(), deck.end(),
                                      [&](Card card) { return countedTo(deal, card) == *dealer; });
        if (cai != deck.end()) {
            std::iter_swap(cai, deck.begin());
        }
    }
    // Four players take 76 cards and the stock 23, which leaves exactly the front one of 100 as
    // the cái.
    for (Cards& hand : deal.hands) {
        fill(hand, kHandSize, deck);
    }
    fill(deal.stock, kStockSize, deck);

    deal.dealer = dealer ? *dealer : countedTo(deal, deck.front());
    Cards& dealersHand = deal.hands[deal.dealer];
    // A rigged hand of 20 already ends with its cái and gets no further card.
    if (dealersHand.size() == kHandSize) {
        dealersHand.push_back(deck.front());
        deck.erase(deck.begin());
    }
    deal.cai = dealersHand.back();
    deal.unused = std::move(deck);
    return deal;
}

}  // namespace sandbox
