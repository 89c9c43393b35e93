/*
 * Ends a hand, from the winner's declaration to the next round of waiting. startDeclaration()
 * opens a time limit; the winner's request, a computer winner's timer or the limit itself leads to
 * declare(), which judges, pays out through payOut() and hands over to endHand(). That clears the
 * hand and shows the results until endResults() returns the table to waiting. Payment has to come
 * before clearHand(), which drops round_ and players_.
 */
#include <fmt/format.h>

#include <algorithm>

#include "sandbox/table/Table.h"
#include "sandbox/table/Timing.h"

namespace sandbox {
namespace {

constexpr int kWinSound = 7;
constexpr int kExperiencePerWin = 4;

}  // namespace

void Table::startDeclaration() {
    phase_ = Phase::Declaring;
    // Started before the message is built, because declarationMessage() reads the time left from
    // this timer. If it runs out, the winner is judged on an empty declaration.
    phaseTimer_.start(timing::kBeforeDeclaration + timing::kDeclaration + timing::kGrace,
                      [this] { declare({}); });
    Map message = declarationMessage(timing::kBeforeDeclaration);
    message.push_back({"sZz", kWinSound});
    tellAll(cmd::kDeclaration, message);

    Member& winner = *players_[*round_->winner()];
    if (winner.account.computer) {
        winner.timer.start(timing::kBeforeDeclaration + random_.between(3s, 5s),
                           [this] { declare(combinationsOf(round_->winOf(*round_->winner()))); });
    }
}

// The time told leaves out the delay and the grace period, so at the start it comes to
// kDeclaration; it never falls below 0.
Map Table::declarationMessage(Millis delay) const {
    const int winner = *round_->winner();
    return {{"uid", uidOf(winner)},
            {"cs", listOf(layOut(round_->winOf(winner)))},
            {"nCs", listOf(round_->stock())},
            {"dlT", delay.count()},
            {"rmT", std::max(phaseTimer_.remaining() - delay - timing::kGrace, 0ms).count()}};
}

void Table::requestDeclaration(const Member& member, const Value& ids) {
    const auto declared = asInts(ids);
    // The phase is tested first because round_ is empty between hands. A declaration that cannot
    // be judged changes nothing, so the winner may send another while the time lasts.
    if (phase_ != Phase::Declaring || member.player != round_->winner() || !declared || !declare(*declared)) {
        refuse(member);
    }
}

bool Table::declare(const Combinations& ids) {
    const int winner = *round_->winner();
    const Terms terms{round_->players()[winner].treoTranh, setup_.mode411, setup_.potOn};
    const auto verdict = judge(combinationsOf(round_->winOf(winner)), ids, terms);
    if (!verdict) {
        return false;
    }
    lastWinner_ = &players_[winner]->account;
    lastWinCounts_ = verdict->fault != Fault::WrongDeclaration;

    Map message = {{"xCP", uidOf(winner)},
                   {"pnt", verdict->points},
                   {"cKPt", verdict->gaPoints},
                   {"mTk", static_cast<int>(verdict->fault)},
                   {"lC", listOf(verdict->declared)}};
    if (!verdict->wrong.empty()) {
        message.push_back({"wCs", listOf(verdict->wrong)});
    }
    if (!verdict->missed.empty()) {
        message.push_back({"mCs", listOf(verdict->missed)});
    }
    append(message, payOut(*verdict));

    HandResult result{lastWinner_, *verdict, {}};
    // Settling in bets against a million each keeps real balances out of the score; payOut()
    // settles the same verdict in money against what the players have.
    const std::vector<Money> bottomless(players_.size(), 1'000'000);
    const std::vector<Money> units = settle(bottomless, winner, verdict->unitsEach, round_->firstBarred());
    for (const Member* member : players_) {
        result.units.emplace_back(&member->account, static_cast<int>(units[*member->player]));
    }
    endHand(result, message);
    return true;
}

Map Table::payOut(const Verdict& verdict) {
    const int winner = *round_->winner();
    std::vector<Money> balances;
    for (const Member* member : players_) {
        balances.push_back(moneyOf(*member));
    }
    const auto changes =
        settle(balances, winner, verdict.unitsEach * setup_.stakes.bet, round_->firstBarred());

    Map message;
    List lines;
    for (const Member* member : players_) {
        Account& account = member->account;
        Money change = changes[*member->player];
        house_.accounts.book(account, setup_.stakes.currency, change,
                             fmt::format("{} ván Chắn ở bàn {}", change > 0 ? "Thắng" : "Thua", setup_.id));
        // A winner with a fault is counted among the losses, gets 1 experience point instead of 4
        // and cannot take the pot.
        const bool won = member->player == winner && verdict.fault == Fault::None;
        ++(won ? account.wins : account.losses);
        account.experience += won ? kExperiencePerWin : 1;
        // The prize joins the change shown to clients only after the booking above, which
        // therefore covers the settlement alone.
        if (won && verdict.gaPoints > 0 && pot_.units() > 0) {
            const Money prize = pot_.awardTo(account);
            change += prize;
            message = {{"iECJ", true}, {"eCJM", prize}};
        }
        lines.emplace_back(Map{{"uid", account.uid}, {"mX", change}});
    }
    message.push_back({"ps", std::move(lines)});
    return message;
}

void Table::endHand(const HandResult& result, const Map& message) {
    tellAll(cmd::kResults, message);
    announceBalances();
    clearHand();
    ++handsPlayed_;
    phase_ = Phase::Results;
    phaseTimer_.start(timing::kResults, [this] { endResults(); });
    // Told last, so an observer finds the hand cleared and counted. The result refers to accounts,
    // not to members or player numbers, and so outlives clearHand().
    observers_.handEnded(*this, result);
}

void Table::clearHand() {
    round_.reset();
    players_.clear();
    for (Member& member : members_) {
        member.player.reset();
        member.needsSnapshot = false;
        // A move still scheduled would otherwise fire with the round gone.
        member.timer.cancel();
    }
}

void Table::endResults() {
    phase_ = Phase::Waiting;
    for (auto next = members_.begin(); next != members_.end();) {
        // The iterator moves on before remove() can take the member out of the list.
        if (Member& member = *next++; member.away) {
            remove(member);
        }
    }
    observers_.resultsShown(*this);
    // Tested after the observer has run, so a table closed there does not rotate. With 4 seats,
    // seat 3 goes to 0.
    if (setup_.tournament && !closed_) {
        // Everyone moves one seat on; it is also what makes a tournament's clients get ready again.
        List seats;
        for (Member& member : members_) {
            member.seat = (member.seat + 1) % setup_.seats;
            seats.emplace_back(Map{{"uid", member.account.uid}, {"sit", member.seat}});
        }
        tellAll(cmd::kSeats, {{"p", std::move(seats)}});
    }
    review();
}

}  // namespace sandbox
