#pragma once

#include "sandbox/rules/Cards.h"

namespace sandbox {

/// Five chắn, four cạ and a lone 16: wins on a 16 as bạch thủ, with a tôm.
inline const Cards kWaitsFor16 = {1, 1, 3, 3, 4, 5, 7, 7, 9, 10, 12, 14, 13, 13, 16, 19, 20, 22, 22};

/// Far from ù, holds three 8s, and can be dealt beside kWaitsFor16.
inline const Cards kThreeEights = {8, 8, 8, -1, 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 15, 18, 19, 21, 23};

/// Far from ù, and can be dealt beside both.
inline const Cards kScattered = {-1, 0, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 20, 21, 23};

/// The dealer's hand: the last card is the cái.
inline Cards with(Cards hand, Card cai) {
    hand.push_back(cai);
    return hand;
}

}  // namespace sandbox
