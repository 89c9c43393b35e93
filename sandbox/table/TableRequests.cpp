/*
 * Turns requests from members into actions. handle() finds the member and dispatches on "cmd";
 * whatever is no room command is parsed by moveOf() and goes to requestMove(), even when no move
 * came out. The parsers return an empty optional for malformed fields, so that methods can refuse
 * before they touch any state. Changes to the rules and kicks also pass mayChangeRules(), and what
 * alters readiness or membership ends in review().
 */
#include <algorithm>

#include "sandbox/table/Table.h"

namespace sandbox {
namespace {

constexpr std::size_t kLongestChat = 480;  // The client's 120 characters, of up to four bytes.

/// The wire's switches are 1 for off and 2 for on.
std::optional<bool> switchOf(const Value& value) {
    // Any value but 1 and 2, a missing one included, yields nothing rather than off.
    return value.integer() == 1 || value.integer() == 2 ? std::optional(value.integer() == 2) : std::nullopt;
}

std::optional<Move> withCard(Move::Kind kind, const Value& card) {
    return card.asInt() ? std::optional(Move{kind, *card.asInt()}) : std::nullopt;
}

std::optional<Move> either(const Value& claim, Move::Kind yes, Move::Kind no) {
    // Only a real boolean counts, so a request without the field is malformed and does not pass
    // for declining.
    return claim.kind() == Value::Kind::Bool ? std::optional(Move{claim.flag() ? yes : no}) : std::nullopt;
}

/// Nothing for another command, or a malformed one.
std::optional<Move> moveOf(int command, const Value& request) {
    switch (command) {
        case cmd::kDiscard:
            return withCard(Move::Kind::Discard, request["dCS"]);
        case cmd::kTraCua:
            return withCard(Move::Kind::TraCua, request["dCS"]);
        case cmd::kEat:
            return withCard(Move::Kind::Eat, request["cOH"]);
        case cmd::kDraw:
            return Move{Move::Kind::Draw};
        case cmd::kPass:
            return Move{Move::Kind::Pass};
        case cmd::kChiu:
            return either(request["igC"], Move::Kind::Chiu, Move::Kind::DeclineChiu);
        case cmd::kWin:
            return either(request["iFL"], Move::Kind::Win, Move::Kind::DeclineWin);
        default:
            return std::nullopt;
    }
}

/// What is not a card comes out as a number that no rig accepts.
Cards parseCards(std::string_view text) {
    Cards cards;
    // Each turn takes the text up to the next comma or the end: "5,12" gives 5, then 12, and a
    // trailing comma adds nothing. The loop stops at kStockSize + 1 cards, which bounds the work
    // for a text of any length.
    while (!text.empty() && cards.size() <= kStockSize) {
        const std::size_t comma = std::min(text.find(','), text.size());
        cards.push_back(Value(parseInteger(text.substr(0, comma)).value_or(-2)).asInt().value_or(-2));
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return cards;
}

}  // namespace

void Table::handle(Account& account, const Value& request) {
    // The account must be in the room already, since the result of find() is used unchecked.
    Member& member = *find(account);
    switch (const int command = request["cmd"].asInt().value_or(0)) {
        case cmd::kReady:
            return toggleReady(member);
        case cmd::kChat:
            return chat(member, request["mgs"].text());
        case cmd::kKick:
            return kick(member, request["uid"].text());
        case cmd::kGameMode:
            return setModes(member, request);
        case cmd::kPotMode:
            return setPotMode(member, request);
        case cmd::kPotTotal:
            return tell(member, cmd::kPotTotal, {{"tCkP", pot_.units()}});
        case cmd::kFixDeal:
            return fixDeal(member, request);
        case cmd::kPickStock:
        case cmd::kPickCai:
            return requestPick(member, command);
        case cmd::kDeclare:
            return requestDeclaration(member, request["lC"]);
        default:
            return requestMove(member, moveOf(command, request));
    }
}

// Sends the refusal itself, with the reason, so callers that get false just return and must not
// answer again.
bool Table::mayChangeRules(const Member& member) const {
    if (&member.account != owner_ || setup_.tournament) {
        refuse(member, "Chỉ chủ bàn mới làm được việc này.");
        return false;
    }
    if (handIsRunning()) {
        refuse(member, "Hãy đợi hết ván rồi thử lại.");
        return false;
    }
    return true;
}

void Table::toggleReady(Member& member) {
    // The client clears its table a second before the results end, so those count as waiting.
    if (handIsRunning() || member.seat < 0) {
        return refuse(member);
    }
    setReady(member, !member.ready);
    review();
}

void Table::chat(const Member& member, const std::string& text) const {
    // The size is in bytes, so accented letters use up the limit faster than plain ones.
    if (text.empty() || text.size() > kLongestChat) {
        return refuse(member, "Tin nhắn trống hoặc quá dài.");
    }
    tellAll(cmd::kChat, {{"uid", member.account.uid}, {"dn", member.account.name()}, {"mgs", text}});
}

void Table::kick(const Member& member, const std::string& uid) {
    if (!mayChangeRules(member)) {
        return;
    }
    const auto target = std::find_if(members_.begin(), members_.end(),
                                     [&](const Member& each) { return each.account.uid == uid; });
    // Ranks must differ strictly, so an equal cannot be sent away, nor can owners expel themselves
    // by giving their own uid.
    if (target == members_.end() || target->account.vip >= member.account.vip) {
        return refuse(member, "Bạn chỉ mời ra được người có cấp VIP thấp hơn.");
    }
    expel(*target, LeaveReason::Explained, "Chủ bàn đã mời bạn rời bàn.");
    tell(member, cmd::kKick, {{"uid", uid}});
    review();
}

void Table::setModes(const Member& member, const Value& request) {
    const auto mode411 = switchOf(request["gM"]);
    const auto quick = switchOf(request["gSd"]);
    if (!mode411 || !quick) {
        return refuse(member);
    }
    if (mayChangeRules(member)) {
        setup_.mode411 = *mode411;
        setup_.quick = *quick;
        // The turn time is worked out after the new modes are stored, so the message goes with
        // them.
        tellAll(cmd::kGameMode,
                {{"gM", request["gM"]}, {"spd", Map{{"gSd", request["gSd"]}, {"tft", turnTime().count()}}}});
    }
}

void Table::setPotMode(const Member& member, const Value& request) {
    const auto on = switchOf(request["cKM"]);
    if (!on) {
        return refuse(member);
    }
    if (mayChangeRules(member)) {
        // The pot is paid back before the mode goes off. mayChangeRules() has made sure that no
        // hand is running on it.
        if (!*on) {
            refundPot();
        }
        setup_.potOn = *on;
        tellAll(cmd::kPotMode, {{"cKM", request["cKM"]}});
    }
}

void Table::fixDeal(const Member& member, const Value& request) {
    // Works on a copy, so a refused request leaves the earlier rig as it was. Accepted requests
    // add up: players fix their own hands one after another, and only the owner's request sets the
    // stock.
    DealRig rig = rig_.value_or(DealRig());
    Cards& hand = rig.hands[member.seat] = parseCards(request["cards"].text());
    // Measured before the extra card is added: the list itself must hold exactly kHandSize cards,
    // and "noc" may bring one more.
    const bool complete = hand.size() == kHandSize;
    if (const auto cai = request["noc"].asInt()) {
        hand.push_back(*cai);
    }
    if (&member.account == owner_) {
        rig.stock = parseCards(request["dIds"].text());
    }
    if (!complete || member.seat < 0 || setup_.tournament || !rig.isPossible()) {
        return refuse(member, "Không thể chia bài như vậy.");
    }
    rig_ = std::move(rig);
}

void Table::refundPot() {
    if (pot_.units() == 0) {
        return;
    }
    // The client announces any refund it is told of as its own, so each hears only of that.
    for (const Member& member : members_) {
        // Shares are read and announced before refund(), hence the sum: a balance of 5000 with 3
        // units at a bet of 100 is shown as 5300.
        const int units = pot_.unitsOf(member.account);
        const Map line = {
            {"uid", member.account.uid}, {"m", moneyOf(member) + units * setup_.stakes.bet}, {"rCP", units}};
        tell(member, cmd::kSeatMoney, {{"ps", List{line}}});
    }
    pot_.refund();
    tellAll(cmd::kPotTotal, {{"tCkP", 0}});
    announceBalances();
}

}  // namespace sandbox
