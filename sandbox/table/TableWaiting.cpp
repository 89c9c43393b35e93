/*
 * Runs the table between hands, up to the next deal. One pass of review removes those who cannot
 * pay, seats the watchers, evens out the computers, starts the ready clocks and deals if everybody
 * is set. Whatever must wait is left to a timer that calls review again, so each pass judges the
 * table afresh.
 */
#include <algorithm>

#include "sandbox/table/Table.h"
#include "sandbox/table/Timing.h"

namespace sandbox {

void Table::review() {
    if (phase_ != Phase::Waiting || closed_) {
        return;
    }
    checkBalances();
    seatWatchers();
    const bool expectingMore = adjustComputers();
    const bool deserted = people() == 0 && !unattended_;
    if (deserted || seated() < 2) {
        refundPot();
    }
    if (deserted) {
        return;
    }
    startReadyClocks();
    // Members without a seat do not hold up the deal.
    const bool allReady = std::all_of(members_.begin(), members_.end(),
                                      [](const Member& member) { return member.ready || member.seat < 0; });
    if (allReady && seated() >= 2 && !expectingMore) {
        deal();
    }
}

void Table::checkBalances() {
    for (auto next = members_.begin(); next != members_.end();) {
        // Steps on before the member can be expelled, as its own iterator may not outlive that.
        Member& member = *next++;
        if (moneyOf(member) < leastMoney()) {
            expel(member, LeaveReason::TooPoor);
        }
    }
}

void Table::seatWatchers() {
    for (Member& member : members_) {
        if (member.seat >= 0) {
            continue;
        }
        // A computer gives way to a watcher. If there is none to dismiss, freeSeat stays negative
        // and the member goes on watching.
        if (freeSeat() < 0) {
            dismissComputer();
        }
        member.seat = freeSeat();
        if (member.seat >= 0) {
            announceEntry(member, true);
            observers_.headCountChanged(*this);
        }
    }
}

/// True while somebody is still expected.
bool Table::adjustComputers() {
    // A tournament takes no computers from here. It waits for missing entrants only as long as the
    // arrival timer runs, then plays with those present.
    if (setup_.tournament) {
        return members_.size() < setup_.entrants.size() && arrivalTimer_.running();
    }
    const auto computers = [this] { return static_cast<int>(members_.size()) - people(); };
    while (people() > 0 && computers() > house_.computersPerTable && lastComputer(false)) {
        remove(*lastComputer(false));
    }
    // With 2 computers per table, 2 are wanted once a person is there. With nobody there, an
    // unattended table of 4 seats wants 4 and any other none.
    const int wanted = people() > 0 ? house_.computersPerTable : unattended_ ? setup_.seats : 0;
    if (computers() >= wanted || freeSeat() < 0 || !house_.accounts.idleComputer(random_)) {
        arrivalTimer_.cancel();
        return false;
    }
    // One computer comes at a time: the review after its arrival starts the timer for the next.
    if (!arrivalTimer_.running()) {
        arrivalTimer_.start(random_.between(1'500ms, 2'500ms), [this] {
            addComputer();
            review();
        });
    }
    return true;
}

void Table::startReadyClocks() {
    const bool hasCompany = seated() >= 2;
    for (Member& member : members_) {
        if (member.ready || member.seat < 0 || !hasCompany) {
            // A clock that already runs is left alone, or every review would grant more time.
            member.timer.cancel();
        } else if (!member.timer.running()) {
            const bool computer = member.account.computer;
            const Millis time = computer ? random_.between(500ms, 1'500ms) : readyTime() + timing::kGrace;
            member.timer.start(time, [this, &member, computer] {
                // A person who lets the time pass loses the place, except in a tournament, where
                // the member is made ready instead.
                computer || setup_.tournament ? setReady(member, true) : expel(member, LeaveReason::NotReady);
                review();
            });
        }
    }
}

void Table::setReady(Member& member, bool ready) {
    member.ready = ready;
    tellAll(cmd::kReady, {{"uid", member.account.uid}, {"dn", member.account.name()}, {"isR", ready}});
}

Millis Table::readyTime() const {
    return setup_.tournament ? timing::kTournamentReady : timing::kReady;
}

}  // namespace sandbox
