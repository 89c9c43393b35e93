#pragma once

#include <optional>

#include "sandbox/rules/Cards.h"

namespace sandbox {

/// Exposed cards, each group led by the card taken from the table: an eaten pair, or the four of a chíu.
using Groups = std::vector<Cards>;

constexpr int kPairsToWin = 10;
constexpr int kChanToWin = 6;

/// The pairs of a hand. A chắn is two identical cards, which pair first; a cạ is two suits of a rank.
struct Shape {
    int chan = 0;
    int ca = 0;
};

Shape shapeOf(const CardCounts& concealed, const Groups& groups);

/// Everything that decides whether a hand wins, and with which combinations.
struct Win {
    Cards concealed;  ///< Without the winning card.
    Groups groups;
    std::optional<Card> card;  ///< None for the dealer's opening 20.
    bool inOwnColumn = false;
    bool beforeSecondDraw = false;
    bool wonPreviousHand = false;
    Cards discarded = {};
};

bool isWinning(const Win& win);

/// Bạch thủ: five chắn, four cạ and a lone card, which the winning card makes the sixth chắn.
bool isBachThu(const Win& win);

/// The 20 cards of a winning hand in adjacent pairs, the winning card last.
Cards layOut(const Win& win);

}  // namespace sandbox
