#pragma once

#include "sandbox/rules/Cards.h"

namespace sandbox {

/// What a hand waits for.
enum class Step {
    Discard,
    EatOrDraw,
    EatOrPass,
    ChiuOffer,  ///< Chíu: taking the fourth of a card of which one holds three.
    TraCua,     ///< Trả cửa: replacing the card taken by chíu with one from the hand.
    WinOffer,   ///< Ù.
    Over,
};

struct Move {
    enum class Kind { Discard, Draw, Eat, Pass, Chiu, DeclineChiu, TraCua, Win, DeclineWin };

    Kind kind = Kind::Draw;
    Card card = 0;  ///< The hand card that is discarded, eats or is put back.
};

}  // namespace sandbox
