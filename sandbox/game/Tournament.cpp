/*
 * Runs a repeating event in stages: registration, a round of qualifier tables, a final among their
 * winners, then a pause with the standings kept before registration opens again. One timer drives
 * the stages, and each method that opens a stage starts it for the next step. Tables report
 * finished hands through observers, which add to the entrants' scores and close a heat once enough
 * hands are played. Heats refer to tables owned by Rooms, so the tables of both rounds are kept
 * until the next registration clears everything together.
 */
#include "sandbox/game/Tournament.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kServerId = 1;  // Where the client looks for the tournament lobby.
constexpr std::size_t kSeats = 4;
// Sixteen entrants fill four tables of four, whose four winners fill the table of the final.
constexpr std::size_t kField = kSeats * kSeats;
constexpr int kHandsPerRound = 2;

constexpr Millis kUntilStart = 4min;
constexpr Millis kClosedBeforeStart = 30s;
constexpr Millis kRoundTime = 15min;
constexpr Millis kBetweenRounds = 10s;
constexpr Millis kStandingsKept = 2min;

/// The "status" of a registration.
enum Enrolment { kEnrolled = 0, kTooPoor = 1, kClosed = 2, kAlreadyEnrolled = 3, kFull = 4 };

/// The "t" of the end event.
enum Ending { kHeatOver = 1, kPrizes = 2, kKnockedOut = 3 };

}  // namespace

Tournament::Tournament(const Value& data, House& house, Rooms& rooms)
    : data_(data), house_(house), rooms_(rooms), random_(house.seed, "tournament"), timer_(house.clock) {
    openRegistration();
}

void Tournament::handle(Session& session, int command, const Value& request) {
    Account& account = *session.account;
    switch (command) {
        case cmd::kTournamentInfo:
            return session.sendEvent(command, describeEvent(account));
        case cmd::kRegister:
            return session.sendEvent(command, {{"status", enrol(account, request["tId"].text())}});
        case cmd::kTournamentRooms:
            return session.sendEvent(command, describeStandings(std::nullopt));
        case cmd::kTournamentScores:
            // A request without "rId" asks for room 0, which gives no rows; the command above asks
            // for every table of the current round.
            return session.sendEvent(command, describeStandings(request["rId"].asInt().value_or(0)));
        case cmd::kTournamentStartData:
            return session.sendEvent(command,
                                     {{"i", summonsFor(account) ? Value(*summonsFor(account)) : Value()}});
    }
}

std::optional<Map> Tournament::summonsFor(const Account& account) const {
    for (const Heat& heat : heats_) {
        const TableSetup& setup = heat.table->setup();
        // A heat with a winner no longer summons anyone, so a player who logs in after it is not
        // sent back to a finished table.
        if (!heat.winner && std::count(setup.entrants.begin(), setup.entrants.end(), &account) > 0) {
            return Map{{"tournamentId", id()},
                       {"tournamentName", data_["name"]},
                       {"zoneName", kZoneName},
                       {"serverId", kServerId},
                       {"roomId", setup.id}};
        }
    }
    return std::nullopt;
}

void Tournament::start() {
    // Lets a call from outside the timer come at any moment without restarting a running event.
    if (stage_ != Stage::Registration) {
        return;
    }
    // Computers fill the places left. The tries are limited to 64 because a pick may be missing or
    // already entered, and the event then starts with fewer players.
    for (std::size_t tried = 0; entrants_.size() < kField && tried < 4 * kField; ++tried) {
        Account* computer = house_.accounts.idleComputer(random_);
        if (computer && !isEntered(*computer)) {
            entrants_.push_back({computer});
        }
    }
    std::vector<Account*> players;
    for (const Entrant& entrant : entrants_) {
        players.push_back(entrant.account);
    }
    // Moves the start to the present for an early call, so that describeEvent shows no time left
    // and enrol is closed.
    startsAt_ = house_.clock.now();
    openRound(Stage::Qualifiers, players);
}

void Tournament::endRound() {
    for (Heat& heat : heats_) {
        finishHeat(heat);
    }
    // Finishing the last qualifier starts the short pause, but here the final follows at once, and
    // openRound sets the timer anew. Ending the final needs nothing more, since finishHeat has
    // already given the prizes.
    if (stage_ == Stage::Qualifiers) {
        openFinal();
    }
}

void Tournament::openRegistration() {
    for (const int roomId : roomIds_) {
        // The result of find is not tested, so these rooms must not be discarded anywhere else
        // while their ids are listed.
        rooms_.find(roomId)->close("Giải đấu đã kết thúc.");
        rooms_.discard(roomId);
    }
    roomIds_.clear();
    // Heats hold pointers to the tables just discarded, so they have to go too before anything
    // reads them.
    heats_.clear();
    entrants_.clear();
    ++edition_;
    stage_ = Stage::Registration;
    startsAt_ = house_.clock.now() + kUntilStart;
    // With nobody registered a new edition opens instead of a tournament among computers.
    timer_.start(kUntilStart, [this] { entrants_.empty() ? openRegistration() : start(); });
}

int Tournament::enrol(Account& account, const std::string& wantedId) {
    const Money fee = data_["fee"].integer();
    // Tested first, so someone already entered gets this answer even after registration has
    // closed.
    if (isEntered(account)) {
        return kAlreadyEnrolled;
    }
    // An id from an earlier edition is refused. With 4 minutes to the start and 30 seconds closed,
    // registration takes entries for 210 seconds. Once the event has started the time test fails
    // every request, so the stage needs no check.
    if (wantedId != id() || house_.clock.now() >= startsAt_ - kClosedBeforeStart) {
        return kClosed;
    }
    if (entrants_.size() >= kField) {
        return kFull;
    }
    if (account.gold < fee) {
        return kTooPoor;
    }
    // The fee is taken only after all the refusals, right before the entry is added.
    house_.accounts.book(account, Currency::Gold, -fee, "Lệ phí " + data_["name"].text());
    entrants_.push_back({&account});
    return kEnrolled;
}

void Tournament::openRound(Stage stage, const std::vector<Account*>& players) {
    stage_ = stage;
    // Only the heats are dropped; the tables of the round before stay in Rooms until registration
    // opens again.
    heats_.clear();
    timer_.start(kRoundTime, [this] { endRound(); });

    Table::Observers observers;
    observers.handEnded = [this](Table& table, const HandResult& result) { countHand(table, result); };
    observers.resultsShown = [this](Table& table) {
        // Checked when the results have been shown, after handEnded has counted the hand, so the
        // scores are complete when the winner is chosen.
        if (table.handsPlayed() >= kHandsPerRound) {
            finishHeat(*std::find_if(heats_.begin(), heats_.end(),
                                     [&](const Heat& heat) { return heat.table == &table; }));
        }
    };
    // Rounds up: 16 players make 4 tables and 5 make 2. Dealing with that step gives the first of
    // those two tables players 0, 2 and 4 and the second 1 and 3.
    const std::size_t tables = (players.size() + kSeats - 1) / kSeats;
    const std::string roundName = stage == Stage::Final ? "Chung kết" : "Vòng loại";
    for (std::size_t number = 0; number < tables; ++number) {
        TableSetup setup{.serverId = kServerId,
                         .name = stage == Stage::Final ? "Bàn vàng" : fmt::format("Bàn {}", number + 1),
                         .tournament = true};
        // People head the list, so dealing it out spreads them over the tables.
        for (std::size_t index = number; index < players.size(); index += tables) {
            setup.entrants.push_back(players[index]);
        }
        Table& table = rooms_.open(setup, observers);
        // Has to come before the players are told, because summonsFor searches the heats and its
        // result is used below without a check.
        heats_.push_back({&table});
        roomIds_.push_back(table.setup().id);
        for (Account* player : setup.entrants) {
            // Overwrites the whole entry, so the score and the hands of the qualifiers do not
            // carry over into the final.
            entrantOf(*player) = {player, table.setup().id};
            // A computer may be busy at an ordinary table and is taken away from it before it is
            // seated here. People are only told, and join by themselves.
            if (player->computer && player->table) {
                player->table->lose(*player);
            }
            player->computer ? table.addComputer(player)
                             : player->tell(cmd::kTournamentStart,
                                            {{"r", roundName}, {"tournamentInfo", *summonsFor(*player)}});
        }
        table.playUnattended();
    }
}

void Tournament::countHand(Table& table, const HandResult& result) {
    for (const Table::Member& member : table.members()) {
        // Everyone at the table gets the hand counted, whatever it paid; the units are added
        // separately.
        ++entrantOf(member.account).hands;
    }
    for (const auto& [account, units] : result.units) {
        entrantOf(*account).score += units;
    }
}

void Tournament::finishHeat(Heat& heat) {
    // Both the hand count and the end of the round can lead here, so a heat that is already
    // decided is left alone.
    if (heat.winner) {
        return;
    }
    // The table's standings always have a first row here, because openRound stored this room's id
    // with each of its entrants.
    heat.winner = standings(heat.table->setup().id).front().account;
    if (stage_ == Stage::Final) {
        awardPrizes();
        return heat.table->close("Giải đấu đã kết thúc. Cảm ơn bạn đã tham gia!");
    }

    for (const Account* player : heat.table->setup().entrants) {
        // The plus turns the enumerator into an int, since Value's integer constructor does not
        // accept enum types.
        player->tell(cmd::kTournamentEnd, {{"t", +kHeatOver}, {"psd", List{heat.winner->name()}}});
    }
    heat.table->close("Bàn đấu đã kết thúc.", heat.winner);
    if (std::all_of(heats_.begin(), heats_.end(), [](const Heat& each) { return each.winner; })) {
        // Started before the loop below, which sends the timer's remaining time. After the last
        // heat that is the pause of 10 seconds; before that it is the rest of the round.
        timer_.start(kBetweenRounds, [this] { openFinal(); });
    }
    for (const Heat& each : heats_) {
        if (each.winner) {
            // Earlier winners are told again whenever another heat ends, so their countdown
            // follows the change of timer.
            each.winner->tell(cmd::kTimeToFinal, {{"rMT", timer_.remaining().count()}});
        }
    }
}

void Tournament::openFinal() {
    std::vector<Account*> finalists;
    for (const Heat& heat : heats_) {
        // Every heat must have its winner by now, as openRound uses these pointers without a test.
        // They are copied out before it clears the heats.
        finalists.push_back(heat.winner);
    }
    for (const Entrant& entrant : entrants_) {
        if (std::count(finalists.begin(), finalists.end(), entrant.account) == 0) {
            entrant.account->tell(cmd::kTournamentEnd, {{"t", +kKnockedOut}});
        }
    }
    openRound(Stage::Final, finalists);
}

void Tournament::awardPrizes() {
    List prizes;
    for (const Entrant& finalist : standings(heats_.front().table->setup().id)) {
        // The number of prizes given so far is the index of the next: 0 for first place, 1 for
        // second. Past the end of the list the lookup gives null, which reads as 0 and ends the
        // loop.
        const Money prize = data_["prizes"].at(prizes.size()).integer();
        if (prize <= 0) {
            break;
        }
        prizes.emplace_back(Map{{"u", finalist.account->name()}, {"m", prize}});
        house_.accounts.book(*finalist.account, Currency::Gold, prize,
                             fmt::format("Hạng {} {}", prizes.size(), data_["name"].text()));
    }
    // A separate loop after all the bookings, so the balances sent include the prizes.
    for (const Entrant& entrant : entrants_) {
        entrant.account->tell(cmd::kTournamentEnd, {{"t", +kPrizes}, {"pr", prizes}});
        entrant.account->tell(cmd::kBalances, {{"As", entrant.account->figures()}});
    }
    stage_ = Stage::Finished;
    timer_.start(kStandingsKept, [this] { openRegistration(); });
}

Map Tournament::describeEvent(const Account& account) const {
    // Held at zero once the start has passed. With 20 seconds to go the two times sent are 20000
    // and 0, since registration has closed by then.
    const Millis untilStart = std::max(startsAt_ - house_.clock.now(), 0ms);
    const Map event = {{"tId", id()},
                       {"name", data_["name"]},
                       {"des", data_["description"]},
                       {"sTT", untilStart.count()},
                       {"rET", std::max(untilStart - kClosedBeforeStart, 0ms).count()}};
    return {{"rTd", isEntered(account) ? List{id()} : List()}, {"tms", List{event}}};
}

Map Tournament::describeStandings(std::optional<int> roomId) const {
    List tables, rows;
    for (const Heat& heat : heats_) {
        tables.emplace_back(heat.table->describe());
    }
    for (const Entrant& entrant : standings(roomId)) {
        rows.emplace_back(Map{{"dn", entrant.account->name()},
                              {"rid", entrant.roomId},
                              {"sid", kServerId},
                              {"zn", kZoneName},
                              {"scr", entrant.score},
                              {"trnC", entrant.hands}});
    }
    // The same timer also runs during registration and after the prizes, so its remaining time is
    // sent only while a round is on.
    const bool running = stage_ == Stage::Qualifiers || stage_ == Stage::Final;
    const Table* table = roomId ? rooms_.find(*roomId) : nullptr;
    return {{"lR", tables},
            {"uIs", rows},
            {"rId", stage_ == Stage::Registration ? 0
                    : stage_ == Stage::Qualifiers ? 1
                                                  : 2},
            {"rmT", running ? timer_.remaining().count() : 0},
            {"trnC", table ? table->handsPlayed() : 0},
            {"tTC", kHandsPerRound}};
}

std::vector<Tournament::Entrant> Tournament::standings(std::optional<int> roomId) const {
    // Sorts a copy, because the order of entrants_ is the order of entry that settles ties and
    // heads the dealing.
    std::vector<Entrant> rows = entrants_;
    std::erase_if(rows, [&](const Entrant& entrant) {
        const auto seats = [&](const Heat& heat) { return heat.table->setup().id == entrant.roomId; };
        // With a room, only the entrants last assigned to it remain, and room 0 never matches.
        // Without one, those whose room is among the current heats remain, so the players knocked
        // out disappear once the final opens.
        return roomId ? entrant.roomId == 0 || entrant.roomId != roomId
                      : std::none_of(heats_.begin(), heats_.end(), seats);
    });
    // Whoever stayed away does not beat those who played; ties go to the earlier entry.
    const auto merit = [](const Entrant& entrant) { return std::pair(entrant.hands > 0, entrant.score); };
    // Having played is compared before the score: an entrant with one hand and a score of -5 ranks
    // above one with no hands and a score of 0.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Entrant& a, const Entrant& b) { return merit(a) > merit(b); });
    return rows;
}

Tournament::Entrant& Tournament::entrantOf(const Account& account) {
    // The account must be an entrant, since a failed search is not tested for; isEntered is the
    // check for accounts that may not be.
    return *std::find_if(entrants_.begin(), entrants_.end(),
                         [&](const Entrant& each) { return each.account == &account; });
}

bool Tournament::isEntered(const Account& account) const {
    return std::any_of(entrants_.begin(), entrants_.end(),
                       [&](const Entrant& each) { return each.account == &account; });
}

std::string Tournament::id() const {
    // Edition 3 gives "t3". The id changes with each registration, which is how enrol recognises a
    // request meant for an earlier one.
    return fmt::format("t{}", edition_);
}

}  // namespace sandbox
