/*
 * Chooses a player's move by scoring hands. A Prospect rates 19 cards; bestDiscard() tries each
 * card that could go and keeps the best remainder, and worthEatingWith() plays out an eat and the
 * discard after it on a copy, then compares the result with the present hand. sensibleMove()
 * builds on these and falls back on idleMove(), while casualMove() sometimes swaps an eat for the
 * idle move. The round itself is only read.
 */
#include "sandbox/rules/Strategy.h"

#include <algorithm>
#include <compare>

#include "sandbox/base/Random.h"

namespace sandbox {
namespace {

/// A casual player lets a card go with a chance of the stock's size in this many.
constexpr std::size_t kAlertness = 30;

/// How close 19 cards are to ù; greater is better, member by member.
struct Prospect {
    int nearness = 0;  ///< Minus the cards that must still come.
    int progress = 0;  ///< Minus the missing chắn and missing pairs together.
    int outs = 0;      ///< Unseen cards that would help.

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 finds a 0 in the generated comparison
    auto operator<=>(const Prospect&) const = default;
    // Leaves out outs, so a hand that merely has more helpful cards to hope for does not count as
    // ahead.
    bool isAheadOf(const Prospect& other) const {
        return nearness != other.nearness ? nearness > other.nearness : progress > other.progress;
    }
};

struct Choice {
    Card card;
    Prospect prospect;
};

// Takes the concealed hand of who alone; from the other players it adds just their columns and
// exposed groups.
CardCounts seenBy(const Round& round, int who) {
    CardCounts seen(round.players()[who].hand);
    for (const Player& player : round.players()) {
        seen.add(player.columnCards());
        for (const Cards& group : player.groups) {
            seen.add(group);
        }
    }
    return seen;
}

int outsOf(const CardCounts& hand, const CardCounts& seen, int missingChan) {
    const auto unseen = [&](Card card) { return kCopies - seen[card]; };
    // Chi chi has no other suits to pair with, and seldom wins.
    int outs = hand[kChiChi] % 2 * unseen(kChiChi);
    for (Card first = 0; first <= kLastCard; first += kSuits) {
        int unpaired = 0, twins = 0, sameRank = 0;
        for (Card card = first; card < first + kSuits; ++card) {
            unpaired += hand[card] % 2;
            twins += hand[card] % 2 * unseen(card);
            sameRank += unseen(card);
        }
        // With one unpaired card, 2 unseen twins and 7 unseen cards in the rank, the rank adds 2 *
        // 2 + 2 = 6 while chắn are missing, and 2 * 7 = 14 once there are enough. Two unpaired
        // suits already form a cạ, so they count only while chắn are missing.
        const bool leftOver = unpaired % 2 == 1;
        outs += missingChan > 0 ? 2 * twins : 0;
        outs += leftOver ? (missingChan > 0 ? twins : 2 * sameRank) : 0;
    }
    return outs;
}

Prospect prospectOf(const CardCounts& hand, const Groups& groups, const CardCounts& seen) {
    const Shape shape = shapeOf(hand, groups);
    // With 5 chắn and 3 cạ, one chắn and two pairs are missing, so nearness is -2 and progress -3.
    // Nearness takes the greater of the two because one card can supply a chắn and a pair at once.
    // Cạ beyond the fourth are cut off, as they cannot stand in for chắn.
    const int missingChan = std::max(0, kChanToWin - shape.chan);
    const int missingPairs = kPairsToWin - shape.chan - std::min(shape.ca, kPairsToWin - kChanToWin);
    return {-std::max(missingChan, missingPairs), -missingChan - missingPairs,
            outsOf(hand, seen, missingChan)};
}

// The hand must not be empty, since best is dereferenced at the end. When every discard is a
// fault, the filter is dropped so that a card still comes out. On a tie the lowest card stays.
Choice bestDiscard(const Player& player, const CardCounts& seen) {
    const bool canBeFaultless = player.hasFaultlessDiscard();
    CardCounts hand(player.hand);
    std::optional<Choice> best;
    for (Card card = kChiChi; card <= kLastCard; ++card) {
        if (hand[card] == 0 || (canBeFaultless && player.faultOfDiscarding(card) != Fault::None)) {
            continue;
        }
        --hand[card];
        const Prospect prospect = prospectOf(hand, player.groups, seen);
        ++hand[card];
        if (!best || prospect > best->prospect) {
            best = {card, prospect};
        }
    }
    return *best;
}

// Needs a card on the table. Nothing is returned when no eat brings the hand closer to ù.
std::optional<Card> worthEatingWith(const Round& round, int who) {
    const Player& player = round.players()[who];
    const Card offered = round.tableCard()->card;
    const CardCounts seen = seenBy(round, who);
    const Prospect present = prospectOf(CardCounts(player.hand), player.groups, seen);
    std::optional<Choice> best;
    for (const Card card : player.hand) {
        if (!round.mayEat(who, card) || player.isTreoTranh(offered, card) ||
            player.faultOfEating(offered, card) != Fault::None) {
            continue;
        }
        Player fed = player;
        fed.expose(offered, card, 1);
        // Eating adds a card, so the best discard is taken off first; both prospects then describe
        // hands of equal size. An eat that leaves only faulty discards is rejected.
        const Prospect prospect = bestDiscard(fed, seen).prospect;
        if (fed.hasFaultlessDiscard() && prospect.isAheadOf(present) &&
            (!best || prospect > best->prospect)) {
            best = {card, prospect};
        }
    }
    return best ? std::optional(best->card) : std::nullopt;
}

}  // namespace

Move sensibleMove(const Round& round, int who, int leastPoints) {
    const Step step = round.step();
    // A win below leastPoints falls through to idleMove(), which declines it.
    if (step == Step::WinOffer && pointsOf(combinationsOf(round.winOf(who))) >= leastPoints) {
        return {Move::Kind::Win};
    }
    if (step == Step::ChiuOffer) {
        return {Move::Kind::Chiu};
    }
    if (step == Step::EatOrDraw || step == Step::EatOrPass) {
        if (const auto card = worthEatingWith(round, who)) {
            return {Move::Kind::Eat, *card};
        }
    }
    return idleMove(round, who);
}

Move casualMove(const Round& round, int who, int leastPoints, Random& random) {
    const Move move = sensibleMove(round, who, leastPoints);
    // With 15 cards in the stock an eat is dropped about half the time, and with an empty stock it
    // is kept. Moves other than an eat draw no random number.
    const bool letsGo = move.kind == Move::Kind::Eat && random.index(kAlertness) < round.stock().size();
    return letsGo ? idleMove(round, who) : move;
}

Move idleMove(const Round& round, int who) {
    switch (round.step()) {
        case Step::EatOrDraw:
            return {Move::Kind::Draw};
        case Step::EatOrPass:
            return {Move::Kind::Pass};
        case Step::ChiuOffer:
            return {Move::Kind::DeclineChiu};
        case Step::Discard:
        case Step::TraCua:
            return {round.step() == Step::Discard ? Move::Kind::Discard : Move::Kind::TraCua,
                    bestDiscard(round.players()[who], seenBy(round, who)).card};
        default:
            return {Move::Kind::DeclineWin};
    }
}

}  // namespace sandbox
