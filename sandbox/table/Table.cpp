/*
 * Manages who is at a table: joining, leaving, seats, computers, ownership and the messages about
 * them. Members sit in one list, where seat -1 marks a watcher and player marks someone bound to a
 * hand. admit() and remove() are the two places that keep the list, account.table and the owner in
 * step, and both report the new head count. Most changes from outside end in review(). An account
 * that drops out during a hand stays as an away member and can come back through join().
 */
#include "sandbox/table/Table.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/table/Timing.h"

namespace sandbox {
namespace {

constexpr int kMostWatchers = 4;

}  // namespace

// The setup argument is moved from first, so the later initialisers read setup_, which has to be
// declared ahead of them.
Table::Table(TableSetup setup, House& house, Observers observers)
    : setup_(std::move(setup)),
      house_(house),
      observers_(std::move(observers)),
      random_(house.seed, fmt::format("table {}", setup_.id)),
      pot_(house.accounts, setup_.stakes.currency, setup_.stakes.bet),
      arrivalTimer_(house.clock),
      phaseTimer_(house.clock) {
    // A tournament table is reviewed when the wait ends, even if no entrant has arrived.
    if (setup_.tournament) {
        arrivalTimer_.start(timing::kWaitForEntrants, [this] { review(); });
    }
}

// Unclaimed shares go back to their owners, and the accounts drop their pointers to this table
// before it is gone.
Table::~Table() {
    pot_.refund();
    for (Member& member : members_) {
        member.account.table = nullptr;
    }
}

JoinRefusal Table::join(Account& account) {
    // A member who returns skips all the checks below, so neither a low balance nor a closed table
    // shuts them out.
    if (Member* member = find(account)) {
        member->away = false;
        if (member->player) {
            hurryPicking();
        }
        sendSnapshot(*member);
        return JoinRefusal::None;
    }
    if (closed_) {
        return JoinRefusal::NoSuchRoom;
    }
    if (account.table && account.table->isPlaying(account)) {
        return JoinRefusal::PlayingElsewhere;
    }
    if (setup_.tournament && std::count(setup_.entrants.begin(), setup_.entrants.end(), &account) == 0) {
        return JoinRefusal::NotAnEntrant;
    }
    if (account.balance(setup_.stakes.currency) < leastMoney()) {
        return JoinRefusal::TooPoor;
    }
    // With 4 seats, the table holds up to 8 members, computers included.
    if (static_cast<int>(members_.size()) >= setup_.seats + kMostWatchers) {
        return JoinRefusal::Full;
    }

    // The old table is left only after every refusal has been ruled out, so a failed join costs
    // the account nothing. It is not playing there, so lose() removes it at once.
    if (account.table) {
        account.table->lose(account);
    }
    // If no computer can be dismissed either, the newcomer is admitted as a watcher.
    if (freeSeat() < 0) {
        dismissComputer();
    }
    sendSnapshot(admit(account));
    review();
    return JoinRefusal::None;
}

// The account must be a member, as the result of find() is dereferenced unchecked; the same holds
// for lose().
void Table::requestLeave(Account& account) {
    Member& member = *find(account);
    if (member.player) {
        account.session->send(type::kLeave,
                              {false, 1, setup_.id, 0, "Bạn chỉ rời bàn được khi ván đã xong."});
        return;
    }
    expel(member, LeaveReason::Asked);
    review();
}

void Table::lose(Account& account) {
    Member& member = *find(account);
    if (member.player) {
        // A player's entry has to outlast the connection while the hand needs it; tell() sends
        // nothing to an away member.
        member.away = true;
        return;
    }
    remove(member);
    review();
}

void Table::addComputer(Account* named) {
    Account* computer = named ? named : house_.accounts.idleComputer(random_);
    if (computer && !computer->table && !handIsRunning() && freeSeat() >= 0) {
        Money& balance = computer->balance(setup_.stakes.currency);
        // Tops up but does not reduce: with leastMoney() at 100 and a draw of 5, a balance of 200
        // becomes 500 and one of 700 stays.
        balance = std::max(balance, leastMoney() * random_.between(3, 9));
        admit(*computer).invited = named != nullptr;
    }
}

void Table::dismissComputer() {
    // Passing true lets invited computers go as well; a computer in a hand stays.
    if (Member* computer = lastComputer(true)) {
        remove(*computer);
    }
}

void Table::playUnattended() {
    unattended_ = true;
    review();
}

void Table::close(const std::string& text, const Account* staying) {
    closed_ = true;
    arrivalTimer_.cancel();
    phaseTimer_.cancel();
    // A client cannot be told that its hand is off, only that it has left.
    const bool interrupted = handIsRunning();
    clearHand();
    phase_ = Phase::Waiting;
    // The iterator moves on before expel() erases the member; in a list the other iterators stay
    // valid.
    for (auto next = members_.begin(); next != members_.end();) {
        Member& member = *next++;
        // Even the staying account is expelled if it is away, or if it is a person whose hand was
        // cut short. A null staying matches nobody, so everyone goes.
        if (&member.account != staying || member.away || (interrupted && !member.account.computer)) {
            expel(member, LeaveReason::Explained, text);
        }
    }
}

void Table::announceBalances() const {
    List balances;
    for (const Member& member : members_) {
        balances.emplace_back(Map{{"uid", member.account.uid}, {"m", moneyOf(member)}});
    }
    tellAll(cmd::kSeatMoney, {{"ps", std::move(balances)}});
}

int Table::seated() const {
    return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                          [](const Member& member) { return member.seat >= 0; }));
}

int Table::people() const {
    return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                          [](const Member& member) { return !member.account.computer; }));
}

bool Table::isPlaying(const Account& account) {
    const Member* member = find(account);
    return member && member->player;
}

Table::Member* Table::find(const Account& account) {
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [&](const Member& member) { return &member.account == &account; });
    return found == members_.end() ? nullptr : &*found;
}

Table::Member& Table::admit(Account& account) {
    // Yields -1 when all seats are taken, which makes the new member a watcher. The first member
    // admitted becomes the owner.
    const int seat = freeSeat();
    Member& member = members_.emplace_back(account, house_.clock);
    member.seat = seat;
    account.table = this;
    owner_ = owner_ ? owner_ : &account;
    announceEntry(member, false);
    observers_.headCountChanged(*this);
    return member;
}

void Table::remove(Member& member) {
    Account& account = member.account;
    // The description and the account reference are taken now, because member no longer exists
    // after remove_if().
    const Map user = describeUser(member);
    account.table = nullptr;
    members_.remove_if([&](const Member& each) { return &each == &member; });
    // The pot share outlives the membership, so the units reported here can still be refunded
    // later.
    tellAll(cmd::kTransfer, {{"t", 2}, {"p", user}, {"rCP", pot_.unitsOf(account)}, {"tCkP", pot_.units()}});

    if (owner_ == &account) {
        // A seated person first, then anyone seated.
        const auto claim = [](const Member& each) {
            return std::pair(each.seat >= 0, !each.account.computer);
        };
        // Pairs compare seat first, so a seated computer outranks a watching person. Among equals
        // max_element() gives the first, which is the one who joined earliest.
        const auto heir =
            std::max_element(members_.begin(), members_.end(),
                             [&](const Member& a, const Member& b) { return claim(a) < claim(b); });
        owner_ = heir == members_.end() ? nullptr : &heir->account;
        if (owner_) {
            tellAll(cmd::kNewOwner, {{"uid", owner_->uid}, {"dn", owner_->name()}});
        }
    }
    observers_.headCountChanged(*this);
}

void Table::expel(Member& member, LeaveReason reason, const std::string& text) {
    // The notice must precede remove(), which destroys the member; someone away or without a
    // session gets none.
    if (member.account.session && !member.away) {
        member.account.session->send(type::kLeave, {true, 0, setup_.id, static_cast<int>(reason), text});
    }
    remove(member);
}

void Table::announceEntry(const Member& member, bool toSelf) const {
    for (const Member& other : members_) {
        if (toSelf || &other != &member) {
            tell(other, cmd::kTransfer, {{"t", 1}, {"p", describeUser(member)}, {"tCkP", pot_.units()}});
        }
    }
}

// Gives the lowest free seat; watchers hold -1 and so block none.
int Table::freeSeat() const {
    for (int seat = 0; seat < setup_.seats; ++seat) {
        if (std::none_of(members_.begin(), members_.end(),
                         [&](const Member& each) { return each.seat == seat; })) {
            return seat;
        }
    }
    return -1;
}

// Searches from the back, so the computer that joined last goes first.
Table::Member* Table::lastComputer(bool evenInvited) {
    const auto found = std::find_if(members_.rbegin(), members_.rend(), [&](const Member& member) {
        return member.account.computer && !member.player && (evenInvited || !member.invited);
    });
    return found == members_.rend() ? nullptr : &*found;
}

bool Table::handIsRunning() const {
    return round_.has_value();
}

Money Table::moneyOf(const Member& member) const {
    return member.account.balance(setup_.stakes.currency);
}

void Table::tell(const Member& member, int command, Map fields) const {
    if (!member.away) {
        member.account.tell(command, std::move(fields));
    }
}

// Members without a session, such as computers, are passed over here, and tell() then leaves out
// those who are away.
void Table::tellAll(int command, const Map& fields) const {
    for (const Member& member : members_) {
        if (member.account.session) {
            tell(member, command, fields);
        }
    }
}

void Table::refuse(const Member& member, const std::string& text) const {
    tell(member, cmd::kRefusal, {{"c", 1}, {"mgs", text}});
}

}  // namespace sandbox
