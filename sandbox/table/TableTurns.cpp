/*
 * Carries a hand from one move to the next. A move, whether asked for by a client, thought up for
 * an automatic member or forced by the clock, ends in play, and what the round makes of it comes
 * back as events. Those are announced to the members, after which the table either waits for the
 * next players or moves on to the end of the hand. The phase timer limits a whole step, while a
 * member's own timer delays a single move, and cardsRestAt_ keeps moves back while the client
 * still shows cards in motion.
 */
#include <algorithm>

#include "sandbox/rules/Strategy.h"
#include "sandbox/table/Table.h"
#include "sandbox/table/Timing.h"

namespace sandbox {
namespace {

/// The calls that the client's sound table has for "sZz".
namespace sound {
constexpr int kDraw = 1, kDiscard = 2, kEat = 3, kPass = 4, kChiu = 5, kTraCua = 6, kYourTurn = 8;
}

// These steps get half the turn time in awaitMoves: 10 s instead of 20, or 5 instead of 10 at a
// quick table.
bool isShortStep(Step step) {
    return step == Step::WinOffer || step == Step::ChiuOffer || step == Step::TraCua;
}

}  // namespace

// The round decides whether the move counts. No events at all, as opposed to an empty list of
// them, means that it was not accepted, or that no hand is being played, and then nothing is
// announced and no clock is touched.
bool Table::play(int player, Move move) {
    const auto events = phase_ == Phase::Playing ? round_->play(player, move) : std::nullopt;
    if (events) {
        // Has to come before publish, which may start this same timer for the player's next move.
        // It is also the only stop for the timer of somebody who declines a win, as publish then
        // returns before it cancels the rest.
        players_[player]->timer.cancel();
        publish(*events);
    }
    return events.has_value();
}

// The checks run from left to right, so that the round is asked only during play and only about a
// member who has a hand in it. The advice is the same sensibleMove that computers play by.
std::optional<Move> Table::suggestionFor(const Member& member) const {
    if (phase_ != Phase::Playing || !member.player || !round_->awaits(*member.player)) {
        return std::nullopt;
    }
    return sensibleMove(*round_, *member.player, leastPoints());
}

// Refuses at once whatever cannot be a move now, including one from a barred player, for whom
// awaitMoves plays. Anything else is tried as soon as the cards rest.
void Table::requestMove(Member& member, std::optional<Move> move) {
    if (!move || phase_ != Phase::Playing || !member.player || !round_->awaits(*member.player) ||
        isAutomatic(member)) {
        return refuseMove(member);
    }
    // The move may run later than it was asked for, so the round judges it at that moment, and a
    // refusal then still reaches the client.
    const auto attempt = [this, &member, move] {
        if (!play(*member.player, *move)) {
            refuseMove(member);
        }
    };
    // After a discard the cards move for 550 ms, so a request that comes 200 ms into that is
    // played 350 ms later.
    if (untilCardsRest() > 0ms) {
        member.timer.start(untilCardsRest(), attempt);
    } else {
        attempt();
    }
}

void Table::refuseMove(const Member& member) const {
    refuse(member);
    // The client hid its buttons when it asked.
    if (phase_ == Phase::Playing && member.player && round_->awaits(*member.player)) {
        auto [command, fields] = prompt();
        tell(member, command, std::move(fields));
    }
}

// Tells the events in the order in which they happened, then sets up what follows. The clocks are
// renewed only if the step has changed.
void Table::publish(const Events& events) {
    for (const Event& event : events) {
        announce(event);
    }
    // After a declined win that others may still take, the offer stands, and the time already
    // running for it must not start afresh. The test for an empty list comes first because back()
    // needs an element.
    const bool sameOffer = events.empty() || events.back().kind == Event::Kind::WinDeclined;
    if (sameOffer) {
        return;
    }
    // Moves still waiting on these timers were meant for the step that has just ended.
    for (Member* member : players_) {
        member->timer.cancel();
    }
    if (round_->winner()) {
        return startDeclaration();
    }
    // Over without a winner is a drawn hand. The end is put off by 1.2 s so that the last card can
    // be seen.
    if (round_->step() == Step::Over) {
        return phaseTimer_.start(timing::kBeforeDrawnHand, [this] {
            lastWinCounts_ = false;
            endHand({}, {{"xCP", ""}, {"ldc", round_->stock().back()}});
        });
    }
    // Only now, after the announcements: awaitMoves overwrites previousTurn_, which the turn
    // message has just used to say whom the turn came from.
    awaitMoves();
    for (Member& member : members_) {
        if (member.needsSnapshot && !member.away) {
            sendSnapshot(member);
        }
    }
}

// Turns one event into its message. Where cards move on the client, it also notes how long they
// take, which delays the next move.
void Table::announce(const Event& event) {
    const std::string& uid = uidOf(event.player);
    switch (event.kind) {
        case Event::Kind::Discarded:
            holdCards(timing::kAfterDiscard);
            return tellAll(cmd::kDiscard, {{"uid", uid}, {"cs", event.card}, {"sZz", sound::kDiscard}});
        case Event::Kind::Drew:
            holdCards(timing::kAfterDraw);
            return tellAll(
                cmd::kDraw,
                {{"uid", uid}, {"cs", event.card}, {"nSz", round_->stock().size()}, {"sZz", sound::kDraw}});
        case Event::Kind::Ate:
            holdCards(timing::kAfterEat);
            return tellAll(
                cmd::kEat,
                {{"uid", uid}, {"cTc", event.card}, {"cOH", event.handCard}, {"sZz", sound::kEat}});
        case Event::Kind::Passed:
            return tellAll(cmd::kPass, {{"uid", uid}, {"sZz", sound::kPass}});
        case Event::Kind::ChiuMade:
            return announceChiu(event);
        case Event::Kind::PutBack:
            holdCards(timing::kAfterTraCua);
            return tellAll(
                cmd::kTraCua,
                {{"cPr", uid}, {"tP", uidOf(event.column)}, {"cs", event.card}, {"sZz", sound::kTraCua}});
        case Event::Kind::Barred:
            return tellAll(cmd::kBarred,
                           {{"uid", uid}, {"iSh", true}, {"rId", static_cast<int>(event.fault)}});
        case Event::Kind::WinDeclined:
            return tellAll(cmd::kWin, {{"iNFP", List{uid}}});
        case Event::Kind::TurnChanged:
            return announceTurn(event.player);
        // The message is built from the round as it stands after the whole move, not from the
        // event, so it names everybody who is awaited.
        case Event::Kind::ChiuOffered:
        case Event::Kind::WinOffered: {
            const auto [command, fields] = prompt();
            return tellAll(command, fields);
        }
        // Nothing to tell here: publish reads the outcome from the round once all events are out.
        case Event::Kind::Won:
        case Event::Kind::Exhausted:
            return;
    }
}

// The message is built anew for each member, so the chime added for one is not in the next one's.
// A watcher has no player number, which equals none, and gets the turn without the chime.
void Table::announceTurn(int player) const {
    for (const Member& member : members_) {
        Map message = prompt().second;
        // Only the player to move hears the chime.
        if (member.player == player) {
            message.push_back({"sZz", sound::kYourTurn});
        }
        tell(member, cmd::kTurn, std::move(message));
    }
}

void Table::announceChiu(const Event& event) {
    Map message = prompt().second;
    message.push_back({"sZz", sound::kChiu});
    // With the pot on, the owner of the column the card came from pays into it, unless that is the
    // player's own column. Without a payment the message lacks "vGf" and no balances are sent.
    const bool costsOwner = setup_.potOn && event.column != event.player;
    const auto payment = costsOwner ? pot_.collect({&players_[event.column]->account}, 1) : std::nullopt;
    if (payment) {
        message.push_back({"vGf", *payment});
    }
    holdCards(timing::kAfterEat);
    tellAll(cmd::kChiu, message);
    if (payment) {
        announceBalances();
    }
}

/// The event that gives the awaited players their buttons.
std::pair<int, Map> Table::prompt() const {
    // Somebody must be awaited, since front() needs an element. Callers therefore use this only
    // while the round expects a move.
    const std::vector<int> awaited = round_->awaited();
    const std::string& uid = uidOf(awaited.front());
    switch (round_->step()) {
        case Step::WinOffer:
            return {cmd::kWin, {{"ps", uidsOf(awaited)}}};
        case Step::ChiuOffer:
            return {cmd::kChiu, {{"t", 1}, {"uid", uid}, {"cs", round_->tableCard()->card}}};
        case Step::TraCua:
            return {
                cmd::kChiu,
                {{"t", 2}, {"uid", uid}, {"cs", round_->players()[awaited.front()].groups.back().front()}}};
        default:
            return {cmd::kTurn, {{"fP", Map{{"uid", uidOf(previousTurn_)}}}, {"tP", Map{{"uid", uid}}}}};
    }
}

// Gives everybody awaited one common deadline, 20.5 s for an ordinary turn and 10.5 s for a short
// step, and lets automatic members move sooner by their own timers.
void Table::awaitMoves() {
    const Step step = round_->step();
    phaseTimer_.start((isShortStep(step) ? turnTime() / 2 : turnTime()) + timing::kGrace,
                      [this] { timeOut(); });
    for (const int player : round_->awaited()) {
        previousTurn_ = player;
        Member& member = *players_[player];
        if (!isAutomatic(member)) {
            continue;
        }
        const Millis thought =
            step == Step::Discard ? random_.between(700ms, 1'800ms) : random_.between(400ms, 1'100ms);
        // The thinking time is added to what the cards still need: right after a draw, 350 ms and
        // then 400 to 1,100 ms for anything but a discard.
        member.timer.start(untilCardsRest() + thought, [this, &member] {
            // Holding applies to computers only, so a barred person's moves go on. A held computer
            // lets this chance pass, and timeOut moves for it in the end.
            if (!member.account.computer || !house_.computersHeld) {
                const int who = *member.player;
                play(who, house_.casualComputers ? casualMove(*round_, who, leastPoints(), random_)
                                                 : sensibleMove(*round_, who, leastPoints()));
            }
        });
    }
}

// Makes the idle move for all who are still awaited, through play, so that it is announced like
// any other.
void Table::timeOut() {
    // From the back, so that only the last of several declines can settle a win offer.
    const std::vector<int> awaited = round_->awaited();
    for (auto player = awaited.rbegin(); player != awaited.rend(); ++player) {
        play(*player, idleMove(*round_, *player));
    }
}

// Unless the member is a computer, it must have a player number, as that is read unchecked. This
// is why requestMove tests for one first.
bool Table::isAutomatic(const Member& member) const {
    return member.account.computer || round_->players()[*member.player].barred;
}

// Replaces an earlier rest instead of adding to it: a discard and a draw told together leave 350
// ms, not 900.
void Table::holdCards(Millis time) {
    cardsRestAt_ = house_.clock.now() + time;
}

// Zero once the cards lie still, however long ago that was.
Millis Table::untilCardsRest() const {
    return std::max(cardsRestAt_ - house_.clock.now(), 0ms);
}

Millis Table::turnTime() const {
    return setup_.quick ? timing::kQuickTurn : timing::kTurn;
}

List Table::uidsOf(const std::vector<int>& players) const {
    List uids;
    for (const int player : players) {
        uids.emplace_back(uidOf(player));
    }
    return uids;
}

}  // namespace sandbox
