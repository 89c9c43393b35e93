/*
 * Counts the pairs of a hand, decides from them whether it wins, and lays a winning hand out for
 * display. shapeOf() is the common basis: isWinning() applies it with the winning card added,
 * isBachThu() without it, because that rule is about the hand that was waiting.
 */
#include "sandbox/rules/Win.h"

#include <algorithm>

namespace sandbox {
namespace {

CardCounts withWinningCard(const Win& win) {
    CardCounts counts(win.concealed);
    if (win.card) {
        ++counts[*win.card];
    }
    return counts;
}

/// An unpaired card of the same rank and another suit.
std::optional<Card> mateOf(const CardCounts& counts, Card card) {
    for (Card other = 0; other <= kLastCard; ++other) {
        if (other != card && rankOf(other) == rankOf(card) && counts[other] % 2 == 1) {
            return other;
        }
    }
    return std::nullopt;
}

}  // namespace

Shape shapeOf(const CardCounts& concealed, const Groups& groups) {
    Shape shape{.chan = concealed[kChiChi] / 2};
    for (Card first = 0; first <= kLastCard; first += kSuits) {
        int unpaired = 0;
        // Three copies of one suit and one of another give one chắn, then one cạ from the two
        // cards left over.
        for (Card card = first; card < first + kSuits; ++card) {
            shape.chan += concealed[card] / 2;
            unpaired += concealed[card] % 2;
        }
        shape.ca += unpaired / 2;
    }
    // The first two cards tell the kind, so a group needs at least two; four identical cards count
    // as two chắn.
    for (const Cards& group : groups) {
        (group[0] == group[1] ? shape.chan : shape.ca) += static_cast<int>(group.size() / 2);
    }
    return shape;
}

bool isWinning(const Win& win) {
    const Shape shape = shapeOf(withWinningCard(win), win.groups);
    return shape.chan + shape.ca == kPairsToWin && shape.chan >= kChanToWin &&
           (win.card != kChiChi || isBachThu(win));
}

bool isBachThu(const Win& win) {
    const CardCounts counts(win.concealed);
    const Shape shape = shapeOf(counts, win.groups);
    // The mateOf() test makes sure that the card's twin is truly alone and not half of a cạ.
    return win.card && shape.chan == kChanToWin - 1 && shape.ca == kPairsToWin - kChanToWin &&
           counts[*win.card] % 2 == 1 && !mateOf(counts, *win.card);
}

Cards layOut(const Win& win) {
    CardCounts counts = withWinningCard(win);
    Cards winning;
    if (win.card) {
        const Card card = *win.card;
        // An even count takes all copies, two or four, to the end. An odd count needs a mate,
        // which a complete winning hand has; other hands must not be passed in.
        winning = counts[card] % 2 == 0 ? Cards(counts[card], card) : Cards{*mateOf(counts, card), card};
        for (const Card taken : winning) {
            --counts[taken];
        }
    }

    Cards cards;
    for (const Cards& group : win.groups) {
        cards.insert(cards.end(), group.begin(), group.end());
    }
    // In ascending order the two halves of each cạ are neighbours among the unpaired cards.
    for (Card card = kChiChi; card <= kLastCard; ++card) {
        cards.insert(cards.end(), counts[card] % 2, card);
    }
    for (Card card = kChiChi; card <= kLastCard; ++card) {
        cards.insert(cards.end(), counts[card] - counts[card] % 2, card);
    }
    cards.insert(cards.end(), winning.begin(), winning.end());
    return cards;
}

}  // namespace sandbox
