#pragma once

#include <list>

#include "sandbox/accounts/Session.h"
#include "sandbox/rules/Round.h"
#include "sandbox/table/ChickenPot.h"
#include "sandbox/table/House.h"
#include "sandbox/table/Phase.h"

namespace sandbox {

/// A seat needs this many bets.
constexpr int kBetsToSit = 20;

struct TableSetup {
    int id = 0;
    int serverId = 1;
    Stakes stakes = {};
    int seats = 4;
    std::string name = {};
    bool mode411 = false, quick = false, potOn = false;
    bool tournament = false;
    std::vector<Account*> entrants = {};  ///< The only ones a tournament table admits.
};

/// A hand that has ended, for those who keep score.
struct HandResult {
    Account* declarer = nullptr;  ///< Nobody in a drawn hand.
    Verdict verdict;
    std::vector<std::pair<Account*, int>> units;  ///< Bets won or lost, regardless of balances.
};

/// As the join answer numbers them.
enum class JoinRefusal {
    None = 0,
    NoSuchRoom = 1,
    Full = 2,
    TooPoor = 3,
    PlayingElsewhere = 4,
    NotAnEntrant = 5
};

/// As the leave answer numbers them.
enum class LeaveReason { Asked = 0, NotReady = 2, TooPoor = 3, Explained = 9 };

/// One room: who is in it, and hand after hand from the deal to the results, with every timer and
/// message, and the moves of its computer players. Its source files follow those phases.
class Table {
public:
    /// None of these may destroy the table.
    struct Observers {
        std::function<void(Table&)> headCountChanged = [](Table&) {};
        std::function<void(Table&, const HandResult&)> handEnded = [](Table&, const HandResult&) {};
        std::function<void(Table&)> resultsShown = [](Table&) {};
    };

    struct Member {
        Member(Account& who, Clock& clock) : account(who), timer(clock) {}

        Account& account;
        int seat = -1;              ///< Negative watches.
        std::optional<int> player;  ///< The number in the running hand.
        bool ready = false;
        bool away = false;           ///< Lost the link in mid-hand and has not joined again.
        bool invited = false;        ///< A computer player who stays even beyond the house's limit.
        bool needsSnapshot = false;  ///< Joined when no snapshot could show the table card.
        Timer timer;                 ///< Getting ready between hands; the next move within one.
    };

    Table(TableSetup setup, House& house, Observers observers);
    ~Table();

    /// Also the way back into a hand. On success the account has its answer and its snapshot.
    JoinRefusal join(Account& account);
    void requestLeave(Account& account);
    /// The account has lost its link or turned to something else. Only a running hand keeps its seat.
    void lose(Account& account);
    void handle(Account& account, const Value& request);

    /// Between hands and with a free seat; any idle one unless named.
    void addComputer(Account* named = nullptr);
    void dismissComputer();
    /// Lets computer players play with nobody looking on.
    void playUnattended();
    /// Abandons any hand, deals no more, and sends away all but one.
    void close(const std::string& text, const Account* staying = nullptr);
    /// Does whatever has become due between hands: seats, computer players, ready clocks, the deal.
    void review();

    void rig(DealRig rig) { rig_ = std::move(rig); }
    /// At once; false when the rules refuse it.
    bool play(int player, Move move);
    std::optional<Move> suggestionFor(const Member& member) const;
    void announceBalances() const;

    const TableSetup& setup() const { return setup_; }
    Money leastMoney() const { return kBetsToSit * setup_.stakes.bet; }
    Phase phase() const { return phase_; }
    const std::list<Member>& members() const { return members_; }
    const Account* owner() const { return owner_; }
    const std::optional<Round>& round() const { return round_; }
    int potUnits() const { return pot_.units(); }
    int handsPlayed() const { return handsPlayed_; }
    int seated() const;
    int people() const;
    bool isPlaying(const Account& account);
    /// The room as the lobby's messages describe it.
    Map describe() const;

private:
    // Table.cpp
    Member* find(const Account& account);
    Member& admit(Account& account);
    void remove(Member& member);
    void expel(Member& member, LeaveReason reason, const std::string& text = "");
    void announceEntry(const Member& member, bool toSelf) const;
    int freeSeat() const;
    Member* lastComputer(bool evenInvited);
    bool handIsRunning() const;
    Money moneyOf(const Member& member) const;
    void tell(const Member& member, int command, Map fields) const;
    void tellAll(int command, const Map& fields) const;
    void refuse(const Member& member, const std::string& text = "") const;

    // TableWaiting.cpp
    void checkBalances();
    void seatWatchers();
    bool adjustComputers();
    void startReadyClocks();
    void setReady(Member& member, bool ready);
    Millis readyTime() const;

    // TableRequests.cpp
    bool mayChangeRules(const Member& member) const;
    void toggleReady(Member& member);
    void chat(const Member& member, const std::string& text) const;
    void kick(const Member& member, const std::string& uid);
    void setModes(const Member& member, const Value& request);
    void setPotMode(const Member& member, const Value& request);
    void fixDeal(const Member& member, const Value& request);
    void refundPot();

    // TableDealing.cpp
    void deal();
    DealRig takeRig();
    Map collectStakes();
    void requestPick(Member& member, int command);
    void pick(int command);
    void hurryPicking();
    void openHands();

    // TableTurns.cpp
    void requestMove(Member& member, std::optional<Move> move);
    void refuseMove(const Member& member) const;
    void publish(const Events& events);
    void announce(const Event& event);
    void announceTurn(int player) const;
    void announceChiu(const Event& event);
    std::pair<int, Map> prompt() const;
    void awaitMoves();
    void timeOut();
    bool isAutomatic(const Member& member) const;
    void holdCards(Millis time);
    Millis untilCardsRest() const;
    Millis turnTime() const;
    int leastPoints() const { return setup_.mode411 ? kLeastPoints411 : 0; }
    const std::string& uidOf(int player) const { return players_[player]->account.uid; }
    List uidsOf(const std::vector<int>& players) const;

    // TableResults.cpp
    void startDeclaration();
    Map declarationMessage(Millis delay) const;
    void requestDeclaration(const Member& member, const Value& ids);
    bool declare(const Combinations& ids);
    Map payOut(const Verdict& verdict);
    void endHand(const HandResult& result, const Map& message);
    void clearHand();
    void endResults();

    // TableSnapshot.cpp
    void sendSnapshot(Member& member);
    Map describeRules(const Member& viewer) const;
    Map describeTurn() const;
    Map describeUser(const Member& member) const;
    Map describeCards(const Member& member, bool withHand) const;

    TableSetup setup_;
    House& house_;
    Observers observers_;
    Random random_;
    ChickenPot pot_;

    std::list<Member> members_;
    Account* owner_ = nullptr;
    bool unattended_ = false;
    bool closed_ = false;
    Timer arrivalTimer_;  ///< The next computer player, or a tournament's wait for late entrants.

    Phase phase_ = Phase::Waiting;
    Timer phaseTimer_;
    std::optional<DealRig> rig_;
    std::optional<Round> round_;
    std::vector<Member*> players_;
    int picker_ = 0;
    int picksLeft_ = 0;
    int previousTurn_ = 0;
    Millis cardsRestAt_{};
    int handsPlayed_ = 0;
    Account* lastWinner_ = nullptr;
    bool lastWinCounts_ = false;  ///< For thông: it was the very last hand, and rightly declared.
};

}  // namespace sandbox
