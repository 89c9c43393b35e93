/*
 * Finds groups in a list of cards by looking for runs of neighbours that share an index or a
 * number. findRuns() does the search for all four kinds of group, and all but findChiu() sort a
 * copy first so that matching cards become neighbours. sortCardsHand() takes the groups out one
 * kind after another, each search seeing only what the earlier ones left. parseCardCuaTrenGuest()
 * instead trusts the order of its list and cuts it from front to back.
 */
#include "chan/GMLogicChan.h"

#include <algorithm>

namespace vedo {
namespace {

CardList sortedByIndex(CardList cards) {
    const auto order = [](const GMCard& card) { return std::pair(card.getIndex(), card.getIndexSort()); };
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const auto& a, const auto& b) { return order(*a) < order(*b); });
    return cards;
}

void append(CardList& list, const CardList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The runs of `size` neighbours that share a trait. A card belongs to one run at most.
CardList findRuns(const CardList& cards, std::size_t size, int (GMCard::*trait)() const) {
    CardList found;
    CardList run;
    for (const auto& card : cards) {
        // Comparing with the last card is enough, since all cards in the run already share the
        // trait. A full run is closed at once: three equal cards give one pair and a card left
        // over, four give two pairs.
        if (!run.empty() && (*run.back().*trait)() != (*card.*trait)()) {
            run.clear();
        }
        run.push_back(card);
        if (run.size() == size) {
            append(found, run);
            run.clear();
        }
    }
    return found;
}

CardList takeOut(CardList& cards, CardList (*find)(const CardList&)) {
    CardList found = find(cards);
    for (const auto& card : found) {
        std::erase(cards, card);
    }
    return found;
}

}  // namespace

CardList GMLogicChan::findChiu(const CardList& cards) {
    return findRuns(cards, 4, &GMCard::getIndex);
}

CardList GMLogicChan::findChan(const CardList& cards) {
    return findRuns(sortedByIndex(cards), 2, &GMCard::getIndex);
}

CardList GMLogicChan::find3Dau(const CardList& cards) {
    return findRuns(sortedByIndex(cards), 3, &GMCard::getNumCard);
}

CardList GMLogicChan::findCa(const CardList& cards) {
    return findRuns(sortedByIndex(cards), 2, &GMCard::getNumCard);
}

CardList GMLogicChan::sortCardsHand(CardList cards) {
    int place = 0;
    for (const auto& card : cards) {
        // The present place breaks ties between equal indices. It is written to the cards
        // themselves, so it outlasts this call although the list is a copy.
        card->setIndexSort(place++);
    }
    CardList rest = sortedByIndex(std::move(cards));
    // The fours go first, because findChan() would split them into two pairs. Indices 0, 0, 3, 4,
    // 5, 6, 7 give the pair 0 0, the triple 3 4 5 and the cạ 6 7, and come out as 0 0 6 7 3 4 5.
    CardList hand = takeOut(rest, findChiu);
    append(hand, takeOut(rest, findChan));
    // Taken out before the cạ, which would break them up, but shown after them.
    const CardList triples = takeOut(rest, find3Dau);
    append(hand, takeOut(rest, findCa));
    append(hand, triples);
    append(hand, rest);
    return hand;
}

std::vector<CardList> GMLogicChan::parseCardCuaTrenGuest(const CardList& cards,
                                                         const std::vector<int>& groupIndices) {
    const CardList chiuCards = findChiu(cards);
    std::vector<CardList> groups;
    auto next = cards.begin();
    for (const int index : groupIndices) {
        const int size = IsCoChiuCardIndex(index, groupIndices, chiuCards) ? 4 : 2;
        // Groups are cut by position, without comparing the cards with the index. Cards 5 5 5 5 6
        // 7 with groups {5, 6} give a four and a pair. A group that too few cards are left for is
        // skipped, not shortened.
        if (cards.end() - next >= size) {
            groups.emplace_back(next, next + size);
            next += size;
        }
    }
    return groups;
}

bool GMLogicChan::checkEatCards(const GMCard* first, const GMCard* second) {
    return first && second && first->getNumCard() == second->getNumCard();
}

GMCard* GMLogicChan::findCardByIndex(const CardList& cards, int index) {
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [index](const auto& card) { return card && card->getIndex() == index; });
    return found == cards.end() ? nullptr : found->get();
}

bool GMLogicChan::IsCoChiuCardIndex(int index, const std::vector<int>& groupIndices,
                                    const CardList& chiuCards) {
    return std::count(groupIndices.begin(), groupIndices.end(), index) == 1 &&
           findCardByIndex(chiuCards, index);
}

}  // namespace vedo
