/*
 * Keeps a running amount that is paid out whole to the declarer of a qualifying hand. Rooms
 * reports the end of each hand to handEnded, which either adds a share of the bet or pays, records
 * and announces the hit and falls back to the floor. Changes after construction go through set,
 * which also sends the new amount to the online sessions that follow it.
 */
#include "sandbox/game/Jackpot.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t kHitsKept = 20;
// A gold hand at a bet of 500 adds 50.
constexpr int kBetsPerUnitFed = 10;

}  // namespace

Jackpot::Jackpot(const Value& data, House& house)
    : house_(house),
      random_(house.seed, "jackpot"),
      timer_(house.clock),
      floor_(data["floor"].integer()),
      leastPoints_(data["leastPoints"].asInt().value_or(0)),
      value_(data["value"].integer()),
      hits_(data["hits"].items()) {
    if (house.backgroundActivity) {
        creep();
    }
}

void Jackpot::handle(Session& session, int command) {
    if (command == cmd::kJackpotHistory) {
        session.sendEvent(command, {{"h", hits_}});
    } else if (command == cmd::kJackpotSubscribe || command == cmd::kJackpotUnsubscribe) {
        session.followsJackpot = command == cmd::kJackpotSubscribe;
        sendValue(session);
    }
}

void Jackpot::sendValue(Session& session) const {
    if (session.followsJackpot) {
        session.sendEvent(cmd::kJackpotValue, {{"m", value_}});
    }
}

void Jackpot::handEnded(Table& table, const HandResult& result) {
    const Stakes& stakes = table.setup().stakes;
    const bool forGold = stakes.currency == Currency::Gold && !table.setup().tournament;
    // A forced hit passes over the currency and the least points, but it still needs a person at
    // the table and a hand with points. Until such a hand comes the flag stays set.
    const bool forced = forced_ && table.people() > 0;
    const int points = result.verdict.points;
    if (points == 0 || !(forced || (forGold && points >= leastPoints_))) {
        if (forGold) {
            set(value_ + stakes.bet / kBetsPerUnitFed);
        }
        return;
    }

    // Built before the reset at the end, so the record shows the amount paid and not the floor.
    const Map hit = {{"dn", result.declarer->name()},
                     {"p", points},
                     {"m", value_},
                     {"cIds", listOf(result.verdict.declared)}};
    hits_.insert(hits_.begin(), hit);
    // The minimum keeps resize from padding a short history with null entries.
    hits_.resize(std::min(hits_.size(), kHitsKept));
    house_.accounts.book(*result.declarer, Currency::Gold, value_, "Nổ hũ");
    for (const Account* account : house_.accounts.online()) {
        account->tell(cmd::kJackpotHit, hit);
    }
    // Sent after the booking, so the winner's new balance is in it.
    table.announceBalances();
    forced_ = false;
    set(floor_);
}

void Jackpot::set(Money value) {
    value_ = value;
    for (const Account* account : house_.accounts.online()) {
        sendValue(*account->session);
    }
}

void Jackpot::creep() {
    // Each run starts the next with a fresh random delay, so the chain goes on once the
    // constructor has begun it.
    timer_.start(random_.between(3s, 7s), [this] {
        set(value_ + Money{10} * random_.between(1, 30));
        creep();
    });
}

}  // namespace sandbox
