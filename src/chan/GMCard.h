#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "ui/Art.h"

namespace engine {
class Label;
}

namespace vedo {

inline constexpr std::size_t kDeckSize = 100;

inline const Art kCardBack{kKeyCards, "card_bg.png"};
inline const Art kCardHighlight{kKeyCards, "card_effect.png"};

/// One card of the deck. Its index names it everywhere: -1 is chi chi, and 0 to 23 are the numbers 2 to 9,
/// each in the kinds vạn, văn and sách. The deck holds four cards of every index.
class GMCard : public engine::Node {
public:
    using TouchCallback = std::function<void(GMCard*)>;

    static constexpr int kChiChi = -1;
    static constexpr int kLastIndex = 23;

    static constexpr bool isIndex(int index) { return index >= kChiChi && index <= kLastIndex; }
    /// Null for a number that is no card's index.
    static engine::Ref<engine::SpriteFrame> faceFrame(int index);
    /// "NHỊ VẠN"; "" for a number that is no card's index.
    static std::string nameOf(int index);

    GMCard();
    static engine::Ref<GMCard> create() { return engine::make<GMCard>(); }

    // --- Identity. A number that is no card's index changes nothing.

    /// Also turns the card face up.
    void setIndex(int index);
    /// Also turns the card face down.
    void setIndexHidden(int index);
    /// Leaves the pictures alone.
    void setServerIndex(int index);
    /// `rank` counts from 1 (nhị) to 8 (cửu); (0, 0) is chi chi.
    void set(int rank, int kind);

    int getIndex() const { return index_; }
    /// 2 to 9; 0 for chi chi.
    int getNumCard() const { return number_; }
    void setNumCard(int number) { number_ = number; }
    /// 1 to 3; 0 for chi chi.
    int getKindCard() const { return kind_; }
    void setKindCard(int kind) { kind_ = kind; }
    const std::string& getNameCard() const { return cardName_; }

    /// The uid of the seat that holds or last played the card.
    const std::string& getUID_Using() const { return holder_; }
    void setUID_Using(std::string uid) { holder_ = std::move(uid); }
    /// Keeps identical cards from swapping places when a hand is sorted again.
    int getIndexSort() const { return sortKey_; }
    void setIndexSort(int key) { sortKey_ = key; }

    // --- Look

    /// Face up.
    void show();
    /// Face down.
    void hiden();
    bool isFaceUp() const { return face_->isVisible(); }
    /// Greys the face, as for a card that came from the stock.
    void enableShadown(bool on);
    bool isShadowed() const { return face_->tint() != engine::kWhite; }
    /// The highlight of the table card.
    void enableOutline(bool on) { outline_->setVisible(on); }
    bool isOutlined() const { return outline_->isVisible(); }
    void runEffectFlipCard();
    void reset();

    // --- In a fan

    /// The centre of the fan that the card was laid on.
    engine::Vec2 getGMCirclePos() const { return fanCentre_; }
    void setGMCirclePos(engine::Vec2 centre) { fanCentre_ = centre; }
    /// In this mode the node stands at the fan's centre, and its pictures further out along its axis.
    bool getCircleMode() const { return circleMode_; }
    void setCircleMode(bool on);
    bool getSelected() const { return selected_; }
    void setSelected(bool selected);
    engine::Vec2 getGMWorldPos() const { return toWorld({}); }

    const TouchCallback& getGMCallbackTouch() const { return touchCallback_; }
    void setGMCallbackTouch(TouchCallback callback) { touchCallback_ = std::move(callback); }

private:
    bool touchBegan(const engine::Touch& touch);

    engine::Sprite* back_;
    engine::Sprite* face_;
    engine::Sprite* outline_;
    engine::Label* debugLabel_;
    engine::Vec2 fanCentre_;
    bool circleMode_ = false;
    bool selected_ = false;
    int index_ = 0;
    int number_ = 0;
    int kind_ = 0;
    int sortKey_ = 0;
    std::string cardName_;
    std::string holder_;
    TouchCallback touchCallback_;
};

using CardList = std::vector<engine::Ref<GMCard>>;

std::vector<int> indicesOf(const CardList& cards);

}  // namespace vedo
