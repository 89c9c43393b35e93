/*
 * Turns the configured zones and bets into a list of stakes with standing tables, and answers a
 * client's lobby commands from that list and from Rooms. Entering a zone stores the chosen stakes
 * on the account, and quick play, new tables and the head counts in Rooms read them from there.
 * Two timers run beside the commands: sweep discards tables made by people once they have stood
 * empty, and stir moves computer players about in the lists being viewed.
 */
#include "sandbox/game/Lobby.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace sandbox {
namespace {

constexpr std::size_t kMostCreatedTables = 100;
constexpr std::size_t kInvitableComputers = 5;
/// Long enough for its creator to join, or to come back after a lost link.
constexpr Millis kEmptyTableLife = 60s;

Map refusal(const char* text) {
    return {{"mgs", text}};
}

bool canAfford(Account& account, const Stakes& stakes) {
    return account.balance(stakes.currency) >= kBetsToSit * stakes.bet;
}

}  // namespace

Lobby::Lobby(const Value& data, House& house, Rooms& rooms)
    : house_(house),
      rooms_(rooms),
      random_(house.seed, "lobby"),
      sweepTimer_(house.clock),
      stirTimer_(house.clock) {
    // Zones are numbered from 1 by their position in the data, so reordering them there changes
    // what a client's zone number means.
    int zone = 0;
    for (const Value& bets : data["zones"].items()) {
        ++zone;
        for (const auto& [currency, key] :
             {std::pair(Currency::Gold, "gold"), std::pair(Currency::Chip, "chip")}) {
            for (const Value& bet : bets[key].items()) {
                // The order of the data is kept and nothing sorts it later, so the bets must be
                // listed in ascending order there for stakesOf and quickPlay to work.
                stakes_.push_back({currency, zone, bet.asInt().value_or(0)});
                openStandingTables(stakes_.back(), data["standingTables"]);
            }
        }
    }
    sweep();
    if (house.backgroundActivity) {
        stir();
    }
}

void Lobby::handle(Session& session, int command, const Value& request) {
    Account& account = *session.account;
    // A request without "rid" reads as 0, which is no table's id. Invitations then get an empty
    // list or a null value, and invite has nobody to ask.
    const bool isAtNamedTable = account.table && account.table->setup().id == request["rid"].integer();
    switch (command) {
        case cmd::kEnterZone:
            return enterZone(session, request);
        case cmd::kQuitZone:
            session.inLobby = false;
            return;
        case cmd::kQuickPlay:
            return session.sendEvent(command, quickPlay(session, request));
        case cmd::kCreateTable:
            return session.sendEvent(command, createTable(session, request));
        case cmd::kInviteList:
            return session.sendEvent(command, {{"us", isAtNamedTable ? invitable(account) : List()}});
        case cmd::kInvite:
            return invite(account, isAtNamedTable ? request["us"] : Value());
        case cmd::kDisplayName:
            // The web service has checked and stored the name; this only confirms it.
            return session.sendEvent(command, {{"scc", !account.displayName.empty() &&
                                                           request["dn"].text() == account.displayName}});
        case cmd::kBalances:
            return session.sendEvent(command, {{"As", account.figures()}});
    }
}

void Lobby::openStandingTables(const Stakes& stakes, const Value& templates) {
    for (const Value& pattern : templates.items()) {
        Table& table = rooms_.open({.serverId = pattern["server"].integer() == 2 ? 2 : 1,
                                    .stakes = stakes,
                                    .seats = std::clamp(pattern["seats"].asInt().value_or(4), 2, 4),
                                    .mode411 = pattern["mode411"].flag(),
                                    .potOn = pattern["pot"].flag()});
        // Stops at whichever is lower, the seats or the number of computers wanted, so a pattern
        // with 4 seats and 6 computers seats 4.
        for (int seat = 0; seat < table.setup().seats && seat < pattern["computers"].integer(); ++seat) {
            table.addComputer();
        }
        if (house_.backgroundActivity && table.seated() == table.setup().seats) {
            table.playUnattended();
        }
    }
}

std::vector<Stakes> Lobby::stakesOf(const Value& currency, std::int64_t zone) const {
    std::vector<Stakes> found;
    std::copy_if(stakes_.begin(), stakes_.end(), std::back_inserter(found), [&](const Stakes& stakes) {
        return static_cast<int>(stakes.currency) == currency.integer() && stakes.zone == zone;
    });
    return found;
}

void Lobby::enterZone(Session& session, const Value& request) const {
    const std::vector<Stakes> offered = stakesOf(request["aid"], request["grI"].integer());
    // An unknown zone or currency gets empty lists and leaves the session's state and the
    // account's stakes as they were.
    if (offered.empty()) {
        return session.sendEvent(cmd::kEnterZone, {{"b", List()}, {"rs", List()}});
    }
    session.inLobby = true;
    // The lowest bet is the starting choice, and the loop replaces it only with an exact match.
    // With bets of 100, 500 and 1000, a request for 500 selects 500 and a request for 300 stays at
    // 100.
    session.account->stakes = offered.front();
    List bets, tables;
    for (const Stakes& stakes : offered) {
        bets.emplace_back(stakes.bet);
        session.account->stakes = stakes.bet == request["b"].integer() ? stakes : session.account->stakes;
    }
    for (const Table* table : rooms_.at(session.account->stakes)) {
        tables.emplace_back(table->describe());
    }
    session.sendEvent(cmd::kEnterZone, {{"b", bets}, {"dfB", session.account->stakes.bet}, {"rs", tables}});
}

Map Lobby::quickPlay(const Session& session, const Value& request) const {
    std::vector<Table*> tables;
    for (const Stakes& stakes : stakesOf(request["aid"], session.account->stakes.zone)) {
        // The open tab's bet if the player can afford it, else the highest below that.
        if (canAfford(*session.account, stakes) &&
            (tables.empty() || stakes.bet <= session.account->stakes.bet)) {
            // Each accepted bet replaces the tables of the one before. With bets of 100, 500 and
            // 1000 and the tab at 500, a rich player ends with the tables at 500, and one who can
            // afford only 100 ends with those. The test for an empty list lets in a bet above the
            // tab's when nothing lower gave a table.
            tables = rooms_.at(stakes);
        }
    }
    // Compares people and not everyone seated, so a table whose seats are partly held by computers
    // can remain a candidate.
    std::erase_if(tables, [](const Table* table) { return table->people() >= table->setup().seats; });
    if (tables.empty()) {
        return refusal("Bạn không đủ tiền để chơi ở khu này.");
    }
    const auto appeal = [&](const Table* table) {
        const TableSetup& setup = table->setup();
        // Tuples compare from left to right, so an earlier entry outweighs all later ones: a table
        // for two with a person at it beats an empty table for four.
        return std::tuple(table->people() > 0, table->phase() == Phase::Waiting,
                          !setup.mode411 && !setup.potOn, setup.seats, table->seated() < setup.seats,
                          setup.serverId == session.serverId);
    };
    // Among equals the first is taken, which is the lowest id because Rooms lists its tables in
    // that order. The list cannot be empty here.
    const Table* best = *std::max_element(
        tables.begin(), tables.end(), [&](const Table* a, const Table* b) { return appeal(a) < appeal(b); });
    return {{"ri", best->describe()}};
}

Map Lobby::createTable(const Session& session, const Value& request) {
    const std::vector<Stakes> offered = stakesOf(request["aid"], session.account->stakes.zone);
    const auto stakes = std::find_if(offered.begin(), offered.end(),
                                     [&](const Stakes& each) { return each.bet == request["b"].integer(); });
    // A missing number of seats becomes 0 and is refused with the other values outside 2 to 4.
    const int seats = request["Mu"].asInt().value_or(0);
    if (stakes == offered.end() || seats < 2 || seats > 4) {
        return refusal("Mức cược hoặc số người chơi không hợp lệ.");
    }
    if (!canAfford(*session.account, *stakes)) {
        return refusal("Bạn không đủ tiền để tạo bàn với mức cược này.");
    }
    // Counts only tables that people made; sweep brings the number down again.
    if (created_.size() >= kMostCreatedTables) {
        return refusal("Đã có quá nhiều bàn. Bạn hãy vào một bàn có sẵn.");
    }
    const Table& table = rooms_.open({.serverId = session.serverId, .stakes = *stakes, .seats = seats});
    // Stamped with the present time, so that the creator gets the full grace period before the
    // first person sits down.
    created_[table.setup().id] = house_.clock.now();
    return {{"ri", table.describe()}};
}

List Lobby::invitable(const Account& host) const {
    // The host must be at a table; handle makes sure of that before calling.
    const Stakes& stakes = host.table->setup().stakes;
    List people, computers;
    for (Account& account : house_.accounts.all()) {
        // Computers are taken until five have been listed, people only while they are connected.
        // Both must also be free and able to pay for this table's stakes.
        const bool available =
            account.computer ? computers.size() < kInvitableComputers : account.session != nullptr;
        if (available && !account.table && canAfford(account, stakes)) {
            (account.computer ? computers : people)
                .emplace_back(Map{{"u", account.userName},
                                  {"dn", account.name()},
                                  {"m", account.balance(stakes.currency)}});
        }
    }
    // People come first in the list, with the computers after them.
    people.insert(people.end(), computers.begin(), computers.end());
    return people;
}

void Lobby::invite(const Account& host, const Value& userNames) const {
    if (!host.table) {
        return;
    }
    Table& table = *host.table;
    std::set<const Account*> asked;
    for (const Value& userName : userNames.items()) {
        Account* guest = house_.accounts.find(userName.text());
        // The insertion comes last in the condition, so the set holds only guests who could be
        // asked, and a name sent twice is skipped the second time. The host is passed over for
        // already having a table.
        if (!guest || guest->table || table.setup().tournament || !asked.insert(guest).second) {
            continue;
        }
        if (guest->computer) {
            table.addComputer(guest);
        } else {
            guest->tell(cmd::kInvited, {{"fu", Map{{"u", host.name()}}}, {"ri", table.describe()}});
        }
    }
    // One review after the loop covers all the computers seated in it.
    if (!asked.empty()) {
        table.review();
    }
}

void Lobby::sweep() {
    const Millis now = house_.clock.now();
    for (auto entry = created_.begin(); entry != created_.end();) {
        // The result of find is used without a null test, so a table listed in created_ must be
        // discarded nowhere but here, together with its entry.
        entry->second = rooms_.find(entry->first)->people() > 0 ? now : entry->second;
        // The time is that of the last sweep that saw a person, not of the leaving. If the sweep
        // at 100 s finds someone who leaves at 109 s, the table goes at 160 s.
        if (now - entry->second >= kEmptyTableLife) {
            rooms_.discard(entry->first);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            entry = created_.erase(entry);
        } else {
            ++entry;
        }
    }
    sweepTimer_.start(10s, [this] { sweep(); });
}

/// In each list that somebody looks at, a computer player sits down or gets up.
void Lobby::stir() {
    for (const Account* account : house_.accounts.online()) {
        std::vector<Table*> idle = rooms_.at(account->stakes);
        std::erase_if(
            idle, [](const Table* table) { return table->people() > 0 || table->phase() != Phase::Waiting; });
        if (account->session->inLobby && !idle.empty()) {
            Table& table = *idle[random_.index(idle.size())];
            // The target leaves at least one computer seated and one seat free: 1 to 3 at a table
            // for four, always 1 at a table for two.
            const int wanted = random_.between(1, table.setup().seats - 1);
            if (table.seated() != wanted) {
                // One step per turn: with 1 seated and 3 wanted, a single computer sits down now.
                // Each viewer of the same list can cause a step of their own.
                table.seated() < wanted ? table.addComputer() : table.dismissComputer();
                table.review();
            }
        }
    }
    stirTimer_.start(random_.between(2s, 5s), [this] { stir(); });
}

}  // namespace sandbox
