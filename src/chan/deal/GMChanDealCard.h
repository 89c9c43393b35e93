#pragma once

#include <array>
#include <optional>
#include <vector>

#include "chan/GMCard.h"
#include "common/Callback.h"

namespace vedo {

class GMButtonFrame;

/// The show before a hand. Two decks lay ten small piles, which gather into five; one player picks the
/// stock (nọc) and the dealer's pile (cái); the ring of piles then turns until the dealer's pile stands
/// before the player who begins. The server decides all of it, and is not told which pile was tapped.
class GMChanDealCard : public engine::Node {
public:
    static constexpr int kPileCount = 5;

    GMChanDealCard();
    static engine::Ref<GMChanDealCard> create() { return engine::make<GMChanDealCard>(); }

    /// Trộn bài: the server's time for the shuffle, which sets the pace of everything.
    void setTimeTronBai(float milliseconds);
    /// The card that turns up on the dealer's pile.
    void setCardCai(int index) { dealerCard_->setIndexHidden(index); }
    /// The display slot of the player who begins.
    int getFirstUser() const { return firstSlot_; }
    void setFirstUser(int slot) { firstSlot_ = slot; }
    /// The display slots that play.
    const std::vector<int>& getVecSeatIndex() const { return playingSlots_; }
    void setVecSeatIndex(std::vector<int> slots) { playingSlots_ = std::move(slots); }
    bool checkPlaying(int slot) const;

    /// Called when the piles are laid and the picking begins.
    const Callback& getCallbackDealFinish() const { return dealFinished_; }
    void setCallbackDealFinish(Callback callback) { dealFinished_ = std::move(callback); }
    /// Called when the whole show is over and cleared.
    const Callback& getCallbackFinishAll() const { return allFinished_; }
    void setCallbackFinishAll(Callback callback) { allFinished_ = std::move(callback); }

    /// `picker`: the own player picks the piles.
    void startDeal(bool picker);
    /// The stock has been picked.
    void chonNoc();
    /// The dealer's pile has been picked.
    void chonCai();
    /// The server has picked both for an absent player.
    void autoChonNocChonCai();
    void stopDeal();

    /// The small piles of the first and the second deck; null beyond 0 to 4.
    engine::Node* getCards1ByTag(int pile) const { return decks_[0].pileAt(pile); }
    engine::Node* getCards2ByTag(int pile) const { return decks_[1].pileAt(pile); }
    /// Unseen touch areas over the five piles, visible while the own player may pick.
    const std::array<GMButtonFrame*, kPileCount>& pickButtons() const { return pickButtons_; }
    const GMCard& dealerCard() const { return *dealerCard_; }

private:
    struct DeckPlan;
    struct Deck {
        const DeckPlan* plan = nullptr;
        engine::Node* root = nullptr;
        std::array<engine::Node*, kPileCount> piles{};
        /// In the order in which they are laid.
        std::vector<engine::Node*> cards;

        engine::Node* pileAt(int pile) const {
            return pile >= 0 && pile < kPileCount ? piles[pile] : nullptr;
        }
    };

    void buildDeck(Deck& deck, const DeckPlan& plan);
    void buildPickButtons();
    void runDeck(const Deck& deck, Callback finished);
    void gatherPiles(std::initializer_list<int> piles);
    void movePile(int pile, int steps, engine::Vec2 target);
    void beginPicking();
    void pick(int pile);
    void showPickButtons(bool show);
    void promptPicker(const char* textKey) const;
    void separateStock();
    /// Which way a pile other than the stock has gone, as a display slot.
    int directionOf(int pile) const { return pile > *stockPile_ ? pile - 1 : pile; }
    void turnToFirstPlayer();

    engine::Node* ring_ = nullptr;
    std::array<Deck, 2> decks_;
    std::array<GMButtonFrame*, kPileCount> pickButtons_{};
    GMCard* dealerCard_ = nullptr;
    std::optional<int> stockPile_;
    std::optional<int> dealerPile_;
    /// In seconds; every time in the show is a multiple of it.
    double step_;
    Callback dealFinished_;
    Callback allFinished_;
    std::vector<int> playingSlots_;
    int firstSlot_ = 0;
    bool picker_ = false;
    bool started_ = false;
    bool stockMoved_ = false;
    bool automatic_ = false;
};

}  // namespace vedo
