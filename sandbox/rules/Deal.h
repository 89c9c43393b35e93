#pragma once

#include <map>
#include <optional>

#include "sandbox/rules/Cards.h"

namespace sandbox {

class Random;

constexpr std::size_t kHandSize = 19;
constexpr std::size_t kStockSize = 23;

/// Cards fixed in advance; chance fills up the rest.
struct DealRig {
    /// By seat, up to 19 each. A hand of 20 makes its holder the dealer, and its last card the cái.
    std::map<int, Cards> hands = {};
    Cards stock = {};  ///< The first draws, in order.
    std::optional<int> dealerSeat = {};
    std::optional<int> pickerSeat = {};

    /// Whether one deck holds these cards and they fit their places.
    bool isPossible() const;
};

/// Players are numbered from 0 in turn order.
struct Deal {
    std::vector<Cards> hands;  ///< The dealer's includes the cái.
    Cards stock;               ///< Nọc, next draw first.
    Cards unused;
    Card cai = 0;  ///< The card turned up to find the dealer.
    int picker = 0;
    int dealer = 0;
};

/// Deals to the given seats, which ascend. The rig must be possible; its empty seats are ignored.
Deal dealCards(const std::vector<int>& seats, int pickerSeat, const DealRig& rig, Random& random);

}  // namespace sandbox
