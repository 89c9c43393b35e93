#pragma once

#include <array>
#include <vector>

namespace sandbox {

/// A card's index: -1 is chi chi; 0 to 23 run through the suits vạn, văn, sách of the ranks 2 to 9.
using Card = int;
using Cards = std::vector<Card>;

constexpr Card kChiChi = -1;
constexpr Card kLastCard = 23;
constexpr int kCopies = 4;
constexpr int kSuits = 3;

constexpr bool isCard(int index) {
    return index >= kChiChi && index <= kLastCard;
}

constexpr int rankOf(Card card) {
    return card == kChiChi ? 1 : card / kSuits + 2;
}

constexpr bool isRed(Card card) {
    return card == kChiChi || card == 18 || card == 20 || card == 21 || card == 23;
}

/// How many there are of each card.
class CardCounts {
public:
    CardCounts() = default;
    explicit CardCounts(const Cards& cards) { add(cards); }

    void add(const Cards& cards) {
        for (const Card card : cards) {
            ++(*this)[card];
        }
    }

    int& operator[](Card card) { return counts_[card - kChiChi]; }
    int operator[](Card card) const { return counts_[card - kChiChi]; }

private:
    std::array<int, kLastCard - kChiChi + 1> counts_{};
};

}  // namespace sandbox
