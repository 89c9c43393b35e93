#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Options.h"
#include "sandbox/base/Value.h"
#include "sandbox/rules/Deal.h"
#include "sandbox/rules/Move.h"
#include "sandbox/table/Phase.h"

namespace sandbox {

struct World;

struct AccountState {
    std::int64_t id = 0;
    std::string uid, displayName, phone;
    std::int64_t gold = 0, chip = 0;
    int unreadMail = 0;
    int serverId = 0;  ///< Of its link; 0 when offline.
    int roomId = 0;    ///< 0 when at no table.
};

struct MemberState {
    std::string userName, uid, displayName;
    int seat = -1;  ///< Negative watches.
    bool computer = false, owner = false, ready = false, playing = false, barred = false;
    std::int64_t money = 0;
    Cards hand, column;
    std::vector<Cards> groups;
    /// Set exactly while the table waits for this player's move: a sensible, faultless one.
    std::optional<Move> suggestion;
};

struct TableState {
    int roomId = 0, serverId = 0;
    std::int64_t bet = 0;
    bool mode411 = false, quick = false, potOn = false;
    int potUnits = 0;
    int handsPlayed = 0;
    Phase phase = Phase::Waiting;
    Step step = Step::Over;  ///< What the players with a suggestion are asked for.
    std::optional<Card> tableCard;
    Cards stock;                        ///< Next draw first.
    std::vector<int> rightDeclaration;  ///< While the winner declares.
    std::vector<MemberState> members;   ///< By seat, watchers first.

    /// Throws std::out_of_range when that account is not at the table.
    const MemberState& member(const std::string& userName) const;
};

/// A request as it arrived.
struct Request {
    /// The web command or a file's path; for a frame "login", "join", "leave", "ping" or its "cmd".
    std::string name;
    /// JSON: a web request's parameters, or the whole frame.
    std::string content;
};

/// Gets the name of a web request, as in `Request`, and may change the body of its answer.
using AnswerEditor = std::function<void(const std::string& name, std::string& body)>;

/// For tests: looks behind the protocol and makes rare things happen on demand. Accounts go by user
/// name; an unknown one, like bad JSON or an impossible rig, throws std::invalid_argument.
class Controls {
public:
    explicit Controls(World& world) : world_(world) {}

    AccountState account(const std::string& userName) const;
    void setBalances(const std::string& userName, std::int64_t gold, std::int64_t chip);
    std::vector<Request> requests() const;

    std::optional<TableState> table(int roomId) const;
    std::optional<TableState> tableOf(const std::string& userName) const;
    /// For the next deal in that room; without one, at the next table to deal before a person.
    /// Whoever creates a table sits at seat 0, and seats fill upwards.
    void rigDeal(DealRig rig, int roomId = 0);
    /// How many computer players keep people company at a table; 3, the default, fills it.
    void setComputerPlayers(int count);
    /// Held computer players leave their moves to playFor(), or to the time-out.
    void holdComputers(bool held);
    /// Makes a move for a seat at once. False when the rules refuse it.
    bool playFor(int roomId, int seat, Move move);
    /// Lets a room's computer players play among themselves, so that there is a hand to watch.
    void startComputerHands(int roomId);
    /// The next paid win before a person takes the jackpot.
    void forceJackpot();
    /// Closes the registration and opens the qualifying tables.
    void startTournament();
    /// Ends the round as the scores stand: the qualifiers lead to the final, the final to the prizes.
    void endTournamentRound();

    void cutLink(const std::string& userName);
    /// Also those on which nobody has logged in.
    void cutAllLinks();
    /// Silent game servers keep their links, but ignore what arrives and send nothing.
    void setSilent(bool silent);
    /// Sends a JSON object as an event, or a JSON array as [type, values...], properly numbered.
    void push(const std::string& userName, const std::string& json);
    /// The same, for what JSON cannot say.
    void pushValue(const std::string& userName, const Value& message);
    void skipSequenceNumber(const std::string& userName);

    void setSwitches(Switches switches);
    /// These three queue up, each for one request of that name; the request itself is carried out
    /// only by the last, on its release. A failure is an HTTP 503.
    void answerNext(const std::string& name, std::string body);
    void failNext(const std::string& name);
    void holdNext(const std::string& name);
    void releaseHeld();
    /// For every answer from now on. It runs on the sandbox's threads, for one answer at a time.
    void editAnswers(AnswerEditor editor);
    std::string lastOneTimeCode() const;
    std::string lastCaptchaText() const;
    /// Access and refresh tokens that the web service remembers.
    std::size_t tokensKept() const;

private:
    World& world_;
};

}  // namespace sandbox
