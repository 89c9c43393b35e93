#pragma once

#include <array>
#include <functional>
#include <vector>

#include "chan/GMCard.h"
#include "chan/seat/GMBaseUser.h"
#include "chan/seat/GMUserDataChan.h"
#include "chan/seat/SeatLayout.h"

namespace vedo {

class GMGroup100Card;

/// A seat at the Chắn table with its cards: the hand, the discard column (cửa trì) and the eaten groups
/// (cửa trên). It animates what the server reports. Only the own hand is known, so a card that is not in
/// the hand comes from the pool. The seat and the pool's cards must be placed in one coordinate space.
class GMChanUser final : public GMBaseUser {
public:
    using InfoCallback = std::function<void(GMUserDataChan*)>;

    GMChanUser();
    static engine::Ref<GMChanUser> create() { return engine::make<GMChanUser>(); }

    // --- The user

    /// Binds the record, which the seat keeps alive, and shows it. A null record is ignored.
    void loadUserData(engine::Ref<GMUserDataChan> record);
    /// Null for an empty seat.
    GMUserDataChan* getGMUserDataChan() const { return record_.get(); }
    /// Unbinds the record and drops the cards.
    void reset() override;
    /// Drops the cards and the markers of a hand; the user stays.
    void doResetEndGame();

    void setOwner(bool on) override;
    bool IsOwner() const override { return record_ && record_->isOwner; }
    void setReady(bool on) override;
    bool IsReady() const override { return record_ && record_->isReady; }
    /// Whether the seat may claim the win (ù) just now.
    bool getDang_U() const { return mayWin_; }
    void setDang_U(bool on) { mayWin_ = on; }

    void setMoneyUpdate(std::int64_t amount);
    void setMoneyExchan(std::int64_t change);
    /// Floats what the seat paid into the chicken pot (gà).
    void runEffectAddGa(std::int64_t amount);
    /// Lets a gain or a loss rise beside the seat, as a child of `layer`.
    void floatMoney(std::int64_t change, float fontSize, engine::Node& layer, int z) const;
    void setEnableGDauScore(bool on) { scoreBadge_->setVisible(on); }
    void setGDauScore(int score);

    void onKickUser() override;
    void onInviteUser() override;
    void onGetInfoUser() override;
    const InfoCallback& getCallbackGetInfoUser() const { return infoCallback_; }
    void setCallbackGetInfoUser(InfoCallback callback) { infoCallback_ = std::move(callback); }

    // --- The cards; `indicesOf` turns a list into card indices.

    /// In display order.
    const CardList& hand() const { return hand_; }
    /// Oldest first.
    const CardList& column() const { return column_; }
    /// In the order eaten, each with the table card first.
    const std::vector<CardList>& eatenGroups() const { return eatenGroups_; }

    GMCard* getLastCardHand() const { return hand_.empty() ? nullptr : hand_.back().get(); }
    GMCard* getLastCardCuaTriReconnect() const { return column_.empty() ? nullptr : column_.back().get(); }
    /// Whether the card is the newest of the column.
    bool checkBocBaiSuccess(const GMCard* card) const { return card && card == getLastCardCuaTriReconnect(); }
    /// Whether this is the dealer (nhà cái) before the first discard.
    bool checkReconnectNhaCaiDanhDautien() const;
    /// Whether a card of that index lies in an eaten group.
    bool checkReconnectChiuSuccess(int index) const;
    /// Whether the hand can eat the card. A seat never eats what it passed on itself.
    bool checkAnBai(const GMCard* tableCard) const;
    int getBeginZorderCuaTren() const { return hasSlot() ? layout().eaten.z : 0; }
    int getBeginZorderCuaTri() const { return hasSlot() ? layout().column.z : 0; }

    // --- The hand

    /// The cards become the hand, sorted; nothing is shown yet.
    void push_backCardHands(const CardList& cards);
    /// Fans the hand out from its first card.
    void showEffectOpenCardHandsNew();
    /// Lays the fan at once.
    void showEffectReconnectCardHandsNew();
    /// Sorts the hand again and closes the fan's gaps.
    void refreshDisplayCardHands();
    void reconnectShowCardHands(bool show);

    /// Selects a card of the hand, one at a time, or deselects it.
    void handleTouchCards(GMCard* card);
    void setCardSelected(GMCard* card, bool on);
    GMCard* getCurrentSelectedCardHand() const { return selected_.get(); }
    void setCurrentSelectedCardHand(GMCard* card) { selected_ = card; }
    void blockTouchCardsHandByTime(float seconds);

    // --- The discard column

    void refreshDisplayCardTri();
    void refreshLastCardTri();
    /// The card stays where it is, for whoever took it to move.
    void removeLastCardCuaTri();

    // --- Moves that the server reported

    /// Đánh bài: a discard.
    void doDANHBAI(GMGroup100Card& pool, int index);
    /// Bốc nọc: a draw from the stock.
    void doBOCNOC(GMGroup100Card& pool, int index);
    /// Ăn bài: eats the table card. After this and after a chíu, the caller takes the table card out of
    /// its column, tags it with this seat's uid and clears it in the pool.
    void doANBAI(GMGroup100Card& pool, int tableIndex, int handIndex, bool flag = false);
    /// Chíu: takes the table card as the fourth of three identical cards.
    void doCHIU_SUCCESS(GMGroup100Card& pool, int index);
    /// Trả cửa: passes a card on into the target's column.
    void doTraCuaToUser(GMGroup100Card& pool, int index, GMChanUser& target);
    /// Receives such a card from another seat, or from the own hand.
    void doTraCuaByCard1(GMCard& card, engine::Vec2 from);
    void doTraCuaByCard2(GMCard& card);
    /// Lays out the cards of the bound record at once.
    void showAllCardsAsGuest(GMGroup100Card& pool);

    // --- Requests with the selected card. Each says whether it was sent; if not, a toast says why.

    bool requestAnBai(const GMCard* tableCard);
    bool requestDanhBai();
    bool requestTraCua();

private:
    bool hasSlot() const { return getGMIndex() >= 0 && getGMIndex() < kSlotCount; }
    const SeatLayout& layout() const { return layouts_[hasSlot() ? getGMIndex() : 0]; }
    void dropCards();
    void tagCard(GMCard& card) const;
    GMCard* takeFromPool(GMGroup100Card& pool, int index) const;
    CardList takeFromPool(GMGroup100Card& pool, const std::vector<int>& indices) const;

    float fanAngle(std::size_t place) const;
    void readyForFan(std::size_t place);
    void refreshHandAfter(float seconds);
    /// Null when the hand has no card of that index.
    GMCard* takeFromHand(int index);
    void removeFromHand(GMCard* card);

    void slideInColumn(GMCard& card, float place) const;
    /// Gives the card the z-order of the column's next card, and returns that card's place.
    float reserveColumnPlace(GMCard& card) const;
    void addTableCard(GMGroup100Card& pool, GMCard& card);
    void receivePassedCard(GMCard& card);
    void addEatenGroup(CardList group);
    void rebuildColumn(GMGroup100Card& pool);
    void rebuildEatenGroups(GMGroup100Card& pool);

    std::array<SeatLayout, kSlotCount> layouts_ = SeatLayout::forScreen();
    engine::Sprite* scoreBadge_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    CardList hand_;
    CardList column_;
    std::vector<CardList> eatenGroups_;
    CardList passedOn_;
    engine::Ref<GMCard> selected_;
    engine::Ref<GMUserDataChan> record_;
    InfoCallback infoCallback_;
    bool handTakesTouches_ = true;
    bool mayWin_ = false;
};

}  // namespace vedo
