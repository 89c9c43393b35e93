#pragma once

#include "chan/GMCard.h"

namespace vedo {

class GMChanUser;

/// The hundred cards of a table, made once so that none is made during a hand. It also knows the table
/// card: the last one put into a discard column (cửa trì), which alone may be eaten or taken for a chíu.
class GMGroup100Card {
public:
    /// Makes the cards, hidden, as children of `parent`.
    void initPool100Cards(engine::Node* parent);
    /// For all cards, those made later too.
    void setGMCallbackTouch(GMCard::TouchCallback callback);
    /// Takes every card back and hides it.
    void reset();

    /// Never null: when the index has run out, a box says so and an extra card is made.
    GMCard* getCardStoredByIndex(int index);
    /// The same, taken out of the store. The caller shows, places and tags it.
    GMCard* getAndRemoveCardStoredByIndex(int index);
    /// An extra card, which is stored from the next reset on.
    GMCard* addCardsByIndex(int index);

    /// The old table card settles into its column. A null card leaves no table card.
    void setLastCardCuaTri(GMCard* card, GMChanUser* seat);
    GMCard* getLastCardCuaTri() const { return tableCard_; }
    GMChanUser* getGMChanUserLast() const;
    void setGMChanUserLast(GMChanUser* seat);

    const CardList& allCards() const { return all_; }
    /// Taken out since the last reset, in that order.
    const CardList& usedCards() const { return used_; }

private:
    CardList all_;
    CardList stored_;
    CardList used_;
    engine::Weak<engine::Node> parent_;
    GMCard* tableCard_ = nullptr;
    engine::Weak<GMChanUser> tableSeat_;
    GMCard::TouchCallback touchCallback_;
};

}  // namespace vedo
