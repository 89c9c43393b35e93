/*
 * Takes a hand from the deal to its first turn. deal() numbers the seated members, sends the deal
 * and starts the phase timer; pick() then counts picksLeft_ down from 2 to 0, in one run or two,
 * and its last run sets the timer for openHands(). The picker's own timer runs alongside the phase
 * timer, so pick() cancels it first. The later phases work on the round_ and players_ filled here.
 */
#include <algorithm>
#include <utility>

#include "sandbox/table/Table.h"
#include "sandbox/table/Timing.h"

namespace sandbox {

void Table::deal() {
    for (Member& member : members_) {
        member.ready = false;
        member.timer.cancel();
        if (member.seat >= 0) {
            players_.push_back(&member);
        }
    }
    // A player's number is the position in this seat order: seats 0, 2 and 3 become players 0, 1
    // and 2, and players_[n] is player n until the hand is cleared.
    std::sort(players_.begin(), players_.end(),
              [](const Member* a, const Member* b) { return a->seat < b->seat; });
    std::vector<int> seats;
    List uids;
    for (Member* member : players_) {
        member->player = static_cast<int>(seats.size());
        seats.push_back(member->seat);
        uids.emplace_back(member->account.uid);
    }

    // A last winner who has left the room is not found, and the owner's seat stands in.
    const Member* lastWinner = lastWinner_ ? find(*lastWinner_) : nullptr;
    const Deal dealt = dealCards(seats, (lastWinner ? lastWinner : find(*owner_))->seat, takeRig(), random_);
    round_.emplace(dealt, lastWinner && lastWinCounts_ ? lastWinner->player : std::nullopt);
    phase_ = Phase::Dealing;
    picker_ = dealt.picker;
    previousTurn_ = dealt.dealer;
    picksLeft_ = 2;

    Map message = {{"lpi", std::move(uids)},
                   {"tP", Map{{"uid", uidOf(dealt.dealer)}}},
                   {"sNP", uidOf(picker_)},
                   {"cC", dealt.cai},
                   {"gS", 3},
                   {"gM", setup_.mode411 ? 2 : 1}};
    append(message, collectStakes());
    for (const Member& member : members_) {
        Map own = message;
        if (member.player) {
            own.push_back({"cs", listOf(dealt.hands[*member.player])});
        }
        tell(member, cmd::kDeal, std::move(own));
    }
    if (setup_.potOn) {
        announceBalances();
    }

    holdCards(timing::kAfterDeal);
    phaseTimer_.start(timing::kDealAndPick, [this] { pick(cmd::kAutoPick); });
    if (players_[picker_]->account.computer) {
        players_[picker_]->timer.start(untilCardsRest() + 700ms, [this] { pick(cmd::kPickStock); });
    }
}

// The table's own rig goes first. A table without people never takes the house's, which stays for
// another table; the exchange empties the source, so a rig serves one deal.
DealRig Table::takeRig() {
    std::optional<DealRig>& source = rig_ || people() == 0 ? rig_ : house_.nextRig;
    return std::exchange(source, std::nullopt).value_or(DealRig());
}

Map Table::collectStakes() {
    if (!setup_.potOn) {
        return {};
    }
    // Whoever owes nothing pays 1 unit; all others pay the largest debt plus 1. With debts of 0, 2
    // and 3 the payments are 1, 4 and 4.
    std::vector<Account*> regulars, newcomers;
    int catchUp = 0;
    for (Member* member : players_) {
        const int owed = pot_.catchUpFor(member->account);
        (owed > 0 ? newcomers : regulars).push_back(&member->account);
        catchUp = std::max(catchUp, owed);
    }
    pot_.countDeal();
    Map payments;
    if (const auto payment = pot_.collect(regulars, 1)) {
        payments.push_back({"vGf", *payment});
    }
    if (const auto payment = pot_.collect(newcomers, catchUp + 1)) {
        payments.push_back({"nVGf", *payment});
    }
    return payments;
}

void Table::requestPick(Member& member, int command) {
    const bool isDue = phase_ == Phase::Dealing && picksLeft_ == (command == cmd::kPickStock ? 2 : 1);
    if (!isDue || member.player != picker_) {
        return refuse(member);
    }
    if (untilCardsRest() > 0ms) {
        member.timer.start(untilCardsRest(), [this, command] { pick(command); });
    } else {
        pick(command);
    }
}

void Table::pick(int command) {
    Member& picker = *players_[picker_];
    picker.timer.cancel();
    if (command == cmd::kPickStock) {
        picksLeft_ = 1;
        tellAll(command, {});
        holdCards(timing::kAfterStockPick);
        if (picker.account.computer) {
            picker.timer.start(untilCardsRest() + 700ms, [this] { pick(cmd::kPickCai); });
        }
        return;
    }
    // An automatic pick after the stock pick finds 1 left, so clients hear the ordinary kPickCai;
    // only with both outstanding do they hear kAutoPick.
    const bool both = std::exchange(picksLeft_, 0) == 2;
    both ? tellAll(cmd::kAutoPick, {{"T", 0}}) : tellAll(cmd::kPickCai, {});
    phaseTimer_.start(untilCardsRest() + (both ? timing::kAfterAutoPick : timing::kAfterCaiPick),
                      [this] { openHands(); });
}

/// A snapshot has to say when the hands open, so a player's return settles the picking.
void Table::hurryPicking() {
    // With no picks left the phase timer is already the one that opens the hands, and must not be
    // replaced.
    if (phase_ == Phase::Dealing && picksLeft_ > 0) {
        players_[picker_]->timer.cancel();
        phaseTimer_.start(untilCardsRest(), [this] { pick(cmd::kAutoPick); });
    }
}

void Table::openHands() {
    phase_ = Phase::Playing;
    holdCards(players_[round_->dealer()]->account.computer ? timing::kHandOpening : 0ms);
    for (const Event& event : round_->open()) {
        announce(event);
    }
    awaitMoves();
}

}  // namespace sandbox
