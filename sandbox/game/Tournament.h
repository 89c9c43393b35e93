#pragma once

#include "sandbox/game/Rooms.h"

namespace sandbox {

/// Giải đấu: registration, four qualifying tables, a final of their winners, prizes; then the next
/// edition. Computer players take the places that people leave. Hands are played for score alone.
class Tournament {
public:
    Tournament(const Value& data, House& house, Rooms& rooms);

    void handle(Session& session, int command, const Value& request);
    /// The "tournamentInfo" of an account that has a table to go to.
    std::optional<Map> summonsFor(const Account& account) const;

    void start();
    void endRound();

private:
    enum class Stage { Registration, Qualifiers, Final, Finished };

    struct Entrant {
        Account* account = nullptr;
        int roomId = 0;
        int score = 0;
        int hands = 0;
    };

    struct Heat {
        Table* table = nullptr;
        Account* winner = nullptr;  ///< Set when the table has finished.
    };

    void openRegistration();
    int enrol(Account& account, const std::string& id);
    void openRound(Stage stage, const std::vector<Account*>& players);
    void countHand(Table& table, const HandResult& result);
    void finishHeat(Heat& heat);
    void openFinal();
    void awardPrizes();

    Map describeEvent(const Account& account) const;
    Map describeStandings(std::optional<int> roomId) const;
    /// Best first; without a room, all who play in the current round.
    std::vector<Entrant> standings(std::optional<int> roomId) const;
    Entrant& entrantOf(const Account& account);
    bool isEntered(const Account& account) const;
    std::string id() const;

    const Value data_;
    House& house_;
    Rooms& rooms_;
    Random random_;
    Timer timer_;
    int edition_ = 0;
    Stage stage_ = Stage::Registration;
    Millis startsAt_{};
    std::vector<Entrant> entrants_;
    std::vector<Heat> heats_;   ///< Of the current round.
    std::vector<int> roomIds_;  ///< Of both rounds.
};

}  // namespace sandbox
