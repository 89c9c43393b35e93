#pragma once

#include "sandbox/rules/Settlement.h"

namespace sandbox {

/// One player's cards in a hand, and the faults that depend on them alone.
struct Player {
    /// A card in the column (cửa trì), where the player's draws and discards land.
    struct Laid {
        Card card;
        bool fromHand;
    };

    Cards hand;
    Groups groups;
    std::vector<Laid> column;
    Cards discarded;  ///< Also those that others took away, and those put back after a chíu.
    bool treoTranh = false;
    bool barred = false;  ///< Báo: may not eat, chíu or win any more.

    int count(Card card) const;
    Cards columnCards() const;
    bool mayChiu(Card tableCard) const;
    bool isTreoTranh(Card tableCard, Card handCard) const;
    Fault faultOfEating(Card tableCard, Card handCard) const;
    Fault faultOfDiscarding(Card card) const;
    bool hasFaultlessDiscard() const;

    void remove(Card card);
    /// Exposes the table card with that many copies of a hand card.
    void expose(Card tableCard, Card handCard, int copies);
};

}  // namespace sandbox
