#pragma once

#include <vector>

#include "chan/GMCard.h"
#include "common/Singleton.h"

namespace vedo {

/// Orders a hand, and places and moves cards on the table. It decides no rule: the server does.
///
/// A place is a `column` and a `row` counted from `base`; with `flip` the columns run leftward.
class GMLogicChan : public Singleton<GMLogicChan> {
public:
    using Vec2 = engine::Vec2;

    /// What a place belongs to. The rows of a chíu lie closer together.
    enum class Group { Column = 0, Pair = 2, Chiu = 4 };

    // --- Groups. Each `find` gives the cards of the groups it found, one group after the other.

    /// Four identical cards that stand together in the list.
    static CardList findChiu(const CardList& cards);
    /// Chắn: two identical cards.
    static CardList findChan(const CardList& cards);
    /// Ba đầu: three cards of one number.
    static CardList find3Dau(const CardList& cards);
    /// Cạ: two cards of one number.
    static CardList findCa(const CardList& cards);
    /// Chíu, chắn, cạ, ba đầu, then the rest; identical cards keep their order.
    static CardList sortCardsHand(CardList cards);
    /// Cuts a seat's eaten cards into pairs and fours; `groupIndices` has one card index for each group.
    static std::vector<CardList> parseCardCuaTrenGuest(const CardList& cards,
                                                       const std::vector<int>& groupIndices);

    /// False when either is null.
    static bool checkEatCards(const GMCard* first, const GMCard* second);
    static GMCard* findCardByIndex(const CardList& cards, int index);
    /// An index that is listed twice stands for two pairs, not for a chíu.
    static bool IsCoChiuCardIndex(int index, const std::vector<int>& groupIndices, const CardList& chiuCards);

    // --- Places

    static Vec2 getDefaultPosByIndex(Vec2 base, bool flip, int row, float column, Group group);
    /// The point at `radius` from a fan's centre, `degrees` clockwise from straight up.
    static Vec2 pointOnFan(Vec2 centre, float degrees, float radius);
    static void setPosCardCuaTri(Vec2 base, GMCard& card, bool flip, float column);
    static void setPosCardCuaTrenAn(Vec2 base, GMCard& card, bool flip, float column, int row);
    static void setPosCardCuaTrenChiu(Vec2 base, GMCard& card, bool flip, float column, int row);
    /// One card of the stock (nọc), in a grid centred on its parent's origin.
    static void showNoc(engine::Node& sprite, int row, int column, int rows, int columns);

    // --- Moves, which return the seconds they take.

    /// A card from where it lies into an eaten pair, or a chíu.
    static float runEffectAnBai1(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow);
    static float runEffectCHIU1(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow);
    /// The same for a card of the own hand, which first lifts out of the fan.
    static float runEffectAnBai2(Vec2 base, GMCard& card, bool flip, float column, bool slow);
    static float runEffectCHIU2(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow);
    /// A discard and a pass-on, from the own hand.
    static float me_runEffectDanhBai(Vec2 base, GMCard& card, bool flip, float column);
    static float me_runEffectTraCua(Vec2 base, GMCard& card, bool flip, float column);
    /// The same from another seat.
    static float runEffectDanhBai(Vec2 start, Vec2 base, GMCard& card, bool flip, float column);
    static float runEffectTraCua(Vec2 start, Vec2 base, GMCard& card, bool flip, float column);
    /// Along its discard column.
    static float runEffectSortCardCuaTri(Vec2 start, Vec2 base, GMCard& card, bool flip, float column);
    /// From the stock into a discard column.
    static void runEffectBocBai(Vec2 base, GMCard& card, bool flip, float column);
};

}  // namespace vedo
