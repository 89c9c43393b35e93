/*
 * Describes the table as messages, for the lobby and for whoever joins or comes back.
 * sendSnapshot() puts together the rules, the turn and one entry per member, with hand cards in
 * the viewer's own entry only. The parts depend on the phase: without a round the turn and card
 * parts are empty, and during a declaration a second message follows. Apart from needsSnapshot,
 * nothing here changes the table.
 */
#include <algorithm>

#include "sandbox/table/Table.h"
#include "sandbox/table/Timing.h"

namespace sandbox {
namespace {

int switchValue(bool on) {
    return on ? 2 : 1;
}

/// A player's "pS".
int statusOf(const Round& round, int player) {
    // Being barred outranks whatever the round is waiting for.
    if (round.players()[player].barred) {
        return 6;
    }
    // A player the round is not waiting for is handled as at EatOrDraw and so gets 1, whatever the
    // step is.
    switch (round.awaits(player) ? round.step() : Step::EatOrDraw) {
        case Step::Discard:
            return round.players()[player].hand.size() > kHandSize ? 0 : 2;
        case Step::EatOrPass:
            return 13;
        default:
            return 1;
    }
}

/// Whether a client that starts from a snapshot now cannot tell which card is on offer.
bool hidesTableCard(const Round& round, std::optional<int> viewer) {
    // A win offer hides the card from everybody, a chíu offer from all but the player asked; a
    // watcher has no number and so never matches. At EatOrPass it depends on whether the awaited
    // player is barred, not on the viewer.
    switch (round.step()) {
        case Step::WinOffer:
            return true;
        case Step::ChiuOffer:
            return round.awaited().front() != viewer;
        case Step::EatOrPass:
            return round.players()[round.awaited().front()].barred;
        default:
            return false;
    }
}

}  // namespace

Map Table::describe() const {
    return {{"rid", setup_.id},
            {"rn", setup_.name},
            {"zn", kZoneName},
            {"sid", setup_.serverId},
            {"Mu", setup_.seats},
            {"uC", seated()},
            {"b", setup_.stakes.bet},
            {"mM", leastMoney()},
            {"aid", static_cast<int>(setup_.stakes.currency)},
            {"rMt", Map{{"gM", switchValue(setup_.mode411)}, {"ckM", switchValue(setup_.potOn)}}}};
}

void Table::sendSnapshot(Member& member) {
    Map snapshot = describeRules(member);
    append(snapshot, describeTurn());
    List users;
    for (const Member& each : members_) {
        Map user = describeUser(each);
        append(user, describeCards(each, &each == &member));
        users.emplace_back(std::move(user));
    }
    snapshot.push_back({"ps", std::move(users)});

    // The join answer goes out ahead of the snapshot, on every call, so a caller must not send a
    // successful one of its own.
    member.account.session->send(type::kJoin, {true, 0, setup_.id, ""});
    tell(member, cmd::kSnapshot, std::move(snapshot));
    if (phase_ == Phase::Declaring) {
        tell(member, cmd::kDeclaration, declarationMessage(0ms));
    }
    // Set afresh each time, so a later snapshot that does show the card clears the mark.
    member.needsSnapshot = phase_ == Phase::Playing && hidesTableCard(*round_, member.player);
}

Map Table::describeRules(const Member& viewer) const {
    // Within a hand the member's timer measures moves, so its remaining time would be wrong as
    // time for getting ready.
    const Millis readyLeft = handIsRunning() ? 0ms : viewer.timer.remaining();
    return {{"gS", !handIsRunning()           ? 1
                   : phase_ == Phase::Dealing ? 3
                                              : 4},
            {"b", setup_.stakes.bet},
            {"aid", static_cast<int>(setup_.stakes.currency)},
            {"grI", setup_.stakes.zone},
            {"rn", setup_.name},
            {"Mu", setup_.seats},
            {"iTmt", setup_.tournament},
            {"gM", switchValue(setup_.mode411)},
            {"gSd", switchValue(setup_.quick)},
            {"cKM", switchValue(setup_.potOn)},
            {"tCkP", pot_.units()},
            {"cKPt", pot_.catchUpFor(viewer.account)},
            {"tft", turnTime().count()},
            {"tfeg", timing::kResults.count()},
            {"tFDC", timing::kDealAndPick.count()},
            {"tPC", timing::kPick.count()},
            {"tFRD", readyTime().count()},
            {"tFR", readyLeft.count()}};
}

Map Table::describeTurn() const {
    if (!round_) {
        return {};
    }
    Map turn = {{"nSz", round_->stock().size()}};
    if (phase_ == Phase::Dealing) {
        // The phase timer covers only the wait for the next step. With 2 picks left the automatic
        // pick and its pause still follow, with 1 left the pause after the cái; with none left the
        // timer already ends at the opening.
        const Millis picking = picksLeft_ == 2   ? timing::kAfterAutoPick
                               : picksLeft_ == 1 ? timing::kAfterCaiPick
                                                 : 0ms;
        append(turn,
               {{"fP", uidOf(round_->dealer())}, {"tFSG", (phaseTimer_.remaining() + picking).count()}});
        return turn;
    }
    const std::vector<int> awaited = round_->awaited();
    // Clients are given the deadline without the grace period, which the table keeps for itself,
    // and never a negative time.
    const std::int64_t left = std::max(phaseTimer_.remaining() - timing::kGrace, 0ms).count();
    switch (round_->step()) {
        case Step::Over:
            break;
        case Step::WinOffer:
            turn.push_back({"fLIf", Map{{"tFLR", left}, {"ps", uidsOf(awaited)}}});
            break;
        // The cards come from prompt(), so a returning player is shown the same ones as the prompt
        // itself names.
        case Step::ChiuOffer:
        case Step::TraCua:
            turn.push_back(
                {"cIf",
                 Map{{"tCRM", left}, {"uid", uidOf(awaited.front())}, {"cs", Value(prompt().second)["cs"]}}});
            break;
        default:
            // The remaining steps wait for a single player, so the first one awaited is the one
            // whose turn it is.
            append(turn, {{"cP", uidOf(awaited.front())}, {"tRMT", left}});
    }
    return turn;
}

Map Table::describeUser(const Member& member) const {
    const Account& account = member.account;
    return {{"id", account.id},        {"uid", account.uid},   {"dn", account.name()},
            {"a", account.avatar},     {"m", moneyOf(member)}, {"sit", member.seat},
            {"C", &account == owner_}, {"r", member.ready},    {"pi", member.player.has_value()},
            {"As", account.figures()}};
}

Map Table::describeCards(const Member& member, bool withHand) const {
    // Watchers, and everyone between hands, have no player number; this also keeps round_ from
    // being read while it is empty.
    if (!member.player) {
        return {};
    }
    const Player& player = round_->players()[*member.player];
    Cards exposed, leads, discards;
    // Groups are sent as one flat list plus the first card of each: groups (5, 5) and (9, 8) give
    // 5, 5, 9, 8 and the leads 5, 9. No group may be empty, as front() is taken unchecked.
    for (const Cards& group : player.groups) {
        exposed.insert(exposed.end(), group.begin(), group.end());
        leads.push_back(group.front());
    }
    for (const Player::Laid& laid : player.column) {
        // Only cards laid from the hand count as discards; the column list has the others as well.
        if (laid.fromHand) {
            discards.push_back(laid.card);
        }
    }
    // For anyone but the viewer the hand is replaced by an empty list, which the loop below leaves
    // out, so no "cs" is sent for them.
    const std::pair<const char*, Cards> lists[] = {{"cs", withHand ? player.hand : Cards()},
                                                   {"cCs", exposed},
                                                   {"stCs", leads},
                                                   {"cTs", player.columnCards()},
                                                   {"dCS", discards}};
    Map fields = {{"pS", statusOf(*round_, *member.player)}};
    for (const auto& [key, cards] : lists) {
        if (!cards.empty()) {
            fields.push_back({key, listOf(cards)});
        }
    }
    return fields;
}

}  // namespace sandbox
