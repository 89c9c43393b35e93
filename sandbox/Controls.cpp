/*
 * Lets a test read and steer a running sandbox from behind its protocol. The calls lock the
 * world's mutex, look up an account, session or table, and then copy its state out or change it in
 * place. What they return are values, so a caller can read them while the server threads move on.
 * Rigged deals, web interceptions and the answer editor are only stored here and take effect
 * later. The mutex is not recursive, so code that already holds it must not call in here.
 */
#include "sandbox/Controls.h"

#include <algorithm>
#include <stdexcept>

#include "sandbox/World.h"
#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

using Lock = std::lock_guard<std::mutex>;

// Turns a failed lookup into an exception, so that callers can go on with a reference. It points
// into the world's own state and is only good while the caller holds the mutex.
template <class Thing>
Thing& require(Thing* thing, const std::string& complaint) {
    if (!thing) {
        throw std::invalid_argument(complaint);
    }
    return *thing;
}

Account& accountOf(World& world, const std::string& userName) {
    return require(world.accounts.find(userName), "no account " + userName);
}

Session& sessionOf(World& world, const std::string& userName) {
    return require(accountOf(world, userName).session, userName + " is not logged in");
}

Table& tableAt(World& world, int roomId) {
    return require(world.game.rooms().find(roomId), "no room " + std::to_string(roomId));
}

MemberState stateOf(const Table& table, const Table::Member& member) {
    MemberState state;
    state.userName = member.account.userName;
    state.uid = member.account.uid;
    state.displayName = member.account.name();
    state.seat = member.seat;
    state.computer = member.account.computer;
    state.owner = &member.account == table.owner();
    state.ready = member.ready;
    state.playing = member.player.has_value();
    state.money = member.account.balance(table.setup().stakes.currency);
    state.suggestion = table.suggestionFor(member);
    // `member.player` is an index into the round's players, so the round is read only for a member
    // who has one. The others keep empty cards and `barred` false.
    if (member.player) {
        const Player& player = table.round()->players()[*member.player];
        state.barred = player.barred;
        state.hand = player.hand;
        state.column = player.columnCards();
        state.groups = player.groups;
    }
    return state;
}

// Accepts null, so that a room lookup, or the table of an account that sits at none, can be passed
// straight in and comes out as no state.
std::optional<TableState> stateOf(const Table* table) {
    if (!table) {
        return std::nullopt;
    }
    const TableSetup& setup = table->setup();
    TableState state;
    state.roomId = setup.id;
    state.serverId = setup.serverId;
    state.bet = setup.stakes.bet;
    state.mode411 = setup.mode411;
    state.quick = setup.quick;
    state.potOn = setup.potOn;
    state.potUnits = table->potUnits();
    state.handsPlayed = table->handsPlayed();
    state.phase = table->phase();
    // Without a round, `step` stays Over and the cards stay empty.
    if (const auto& round = table->round()) {
        state.step = round->step();
        state.stock = round->stock();
        state.tableCard = round->tableCard() ? std::optional(round->tableCard()->card) : std::nullopt;
        state.rightDeclaration =
            round->winner() ? combinationsOf(round->winOf(*round->winner())) : Combinations();
    }
    for (const Table::Member& member : table->members()) {
        state.members.push_back(stateOf(*table, member));
    }
    // Watchers have negative seats and so come first; a stable sort keeps members with equal seats
    // in the table's order. Seats 2, -1, 0, -1 become -1, -1, 0, 2.
    std::stable_sort(state.members.begin(), state.members.end(),
                     [](const MemberState& a, const MemberState& b) { return a.seat < b.seat; });
    return state;
}

}  // namespace

const MemberState& TableState::member(const std::string& userName) const {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const MemberState& each) { return each.userName == userName; });
    // When nobody matches, the index equals the size and at() throws: with four members it asks
    // for index 4.
    return members.at(found - members.begin());
}

AccountState Controls::account(const std::string& userName) const {
    const Lock lock(world_.mutex);
    const Account& account = accountOf(world_, userName);
    return {.id = account.id,
            .uid = account.uid,
            .displayName = account.displayName,
            .phone = account.phone,
            .gold = account.gold,
            .chip = account.chip,
            .unreadMail = account.unreadMail(),
            .serverId = account.session ? account.session->serverId : 0,
            .roomId = account.table ? account.table->setup().id : 0};
}

void Controls::setBalances(const std::string& userName, std::int64_t gold, std::int64_t chip) {
    const Lock lock(world_.mutex);
    Account& account = accountOf(world_, userName);
    account.gold = gold;
    account.chip = chip;
}

std::vector<Request> Controls::requests() const {
    const Lock lock(world_.mutex);
    return world_.requests;
}

std::optional<TableState> Controls::table(int roomId) const {
    const Lock lock(world_.mutex);
    return stateOf(world_.game.rooms().find(roomId));
}

std::optional<TableState> Controls::tableOf(const std::string& userName) const {
    const Lock lock(world_.mutex);
    return stateOf(accountOf(world_, userName).table);
}

void Controls::rigDeal(DealRig rig, int roomId) {
    // Checked before the room is looked up, so an impossible rig is what the caller hears about
    // even when the room is unknown too.
    if (!rig.isPossible()) {
        throw std::invalid_argument("no deck deals these cards");
    }
    const Lock lock(world_.mutex);
    if (roomId == 0) {
        // A second rig without a room replaces one still waiting here.
        world_.house.nextRig = std::move(rig);
    } else {
        tableAt(world_, roomId).rig(std::move(rig));
    }
}

void Controls::setComputerPlayers(int count) {
    const Lock lock(world_.mutex);
    world_.house.computersPerTable = count;
    for (Table* table : world_.game.rooms().all()) {
        table->review();
    }
}

void Controls::holdComputers(bool held) {
    const Lock lock(world_.mutex);
    world_.house.computersHeld = held;
}

bool Controls::playFor(int roomId, int seat, Move move) {
    const Lock lock(world_.mutex);
    Table& table = tableAt(world_, roomId);
    // A member without a part in the round is passed over, so false can also mean that nobody
    // plays at that seat. An unknown room throws instead.
    for (const Table::Member& member : table.members()) {
        if (member.seat == seat && member.player) {
            return table.play(*member.player, move);
        }
    }
    return false;
}

void Controls::startComputerHands(int roomId) {
    const Lock lock(world_.mutex);
    tableAt(world_, roomId).playUnattended();
}

void Controls::forceJackpot() {
    const Lock lock(world_.mutex);
    world_.game.jackpot().forceNextHit();
}

void Controls::startTournament() {
    const Lock lock(world_.mutex);
    world_.game.tournament().start();
}

void Controls::endTournamentRound() {
    const Lock lock(world_.mutex);
    world_.game.tournament().endRound();
}

void Controls::cutLink(const std::string& userName) {
    const Lock lock(world_.mutex);
    world_.game.drop(sessionOf(world_, userName));
}

void Controls::cutAllLinks() {
    const Lock lock(world_.mutex);
    world_.game.dropAll();
}

void Controls::setSilent(bool silent) {
    const Lock lock(world_.mutex);
    world_.game.setSilent(silent);
}

void Controls::push(const std::string& userName, const std::string& json) {
    // Text that is not JSON travels on as a text value; that has no items, so pushValue() refuses
    // it and quotes it. The lock is left to pushValue(), since taking it twice would deadlock.
    pushValue(userName, fromJson(json).value_or(Value(json)));
}

void Controls::pushValue(const std::string& userName, const Value& message) {
    // An object becomes the two values [kEvent, object]. A list is taken as it is: [7, "a", 1]
    // goes out as type 7 with the values "a" and 1. A first value that asInt() cannot read gives
    // type 0.
    const List values = message.kind() == Value::Kind::Map ? List{type::kEvent, message} : message.items();
    if (values.empty()) {
        throw std::invalid_argument("not a message: " + toJson(message));
    }
    const Lock lock(world_.mutex);
    sessionOf(world_, userName)
        .send(values.front().asInt().value_or(0), List(values.begin() + 1, values.end()));
}

void Controls::skipSequenceNumber(const std::string& userName) {
    const Lock lock(world_.mutex);
    sessionOf(world_, userName).skipSequenceNumber();
}

void Controls::setSwitches(Switches switches) {
    const Lock lock(world_.mutex);
    world_.options.switches = std::move(switches);
}

void Controls::answerNext(const std::string& name, std::string body) {
    const Lock lock(world_.mutex);
    // World::serve() uses the first entry with a matching name, so what is queued for one name is
    // used up in the order of the calls.
    world_.interceptions.push_back({name, HttpResponse{200, std::move(body)}});
}

void Controls::failNext(const std::string& name) {
    const Lock lock(world_.mutex);
    world_.interceptions.push_back({name, HttpResponse{503}});
}

void Controls::holdNext(const std::string& name) {
    const Lock lock(world_.mutex);
    world_.interceptions.push_back({name, std::nullopt});
}

void Controls::releaseHeld() {
    const Lock lock(world_.mutex);
    world_.releaseHeld();
}

void Controls::editAnswers(AnswerEditor editor) {
    const Lock lock(world_.mutex);
    // serve() runs the editor with the mutex held, so an editor that calls back into Controls
    // would deadlock. An empty function turns editing off.
    world_.answerEditor = std::move(editor);
}

std::string Controls::lastOneTimeCode() const {
    const Lock lock(world_.mutex);
    return world_.web.identity().lastCode();
}

std::size_t Controls::tokensKept() const {
    const Lock lock(world_.mutex);
    return world_.web.tokens().count();
}

std::string Controls::lastCaptchaText() const {
    const Lock lock(world_.mutex);
    return world_.web.identity().lastCaptcha();
}

}  // namespace sandbox
