#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Player.h"
#include "table/GMChanScene.h"

namespace vedo::test {

/// Plays Chắn by taps for a `Player` who is logged in, and checks the table against the sandbox's.
///
///     TablePlayer table(player);
///     table.sitAtNewTable(4);
///     table.playHand();
///
/// Whenever it lets time pass it compares the two in every frame, and a difference ends the test.
class TablePlayer {
public:
    using Condition = std::function<bool()>;

    /// In the first zone, for gold.
    static constexpr int kBet = 100;

    explicit TablePlayer(Player& player) : player_(player) {}

    // --- Sitting down, through the lobby of the first zone

    /// As the owner, at seat 0. The sandbox's computer players then take the other seats.
    void sitAtNewTable(int seats = 4);
    void join(int roomId);

    // --- Single steps. Each waits until the screen allows it, and then until the server has taken it.

    /// Returns at the deal.
    void getReady();
    void pickPiles();
    /// Lifts a card of that index out of the fan.
    void select(sandbox::Card card);
    void play(sandbox::Move move);
    void declare(const std::vector<int>& combinationIds);

    // --- Sensible play, on the sandbox's advice

    /// Does the one thing that the table waits for, if any: ready, pick, move or declaration.
    bool act();
    void playUntil(const Condition& condition);
    /// Until the results of one more hand show.
    void playHand();

    // --- Looking

    void waitUntil(const Condition& condition, const std::string& goal = "a condition");
    void waitFor(sandbox::Phase phase);
    /// Where hand, columns, eaten groups or money on the screen are not the server's; "" when all agree.
    std::string differences() const;
    /// The action buttons on show, as "an", "boc", "bochiu" ..., in alphabetical order.
    std::vector<std::string> buttons() const;

    /// A rejoin replaces it.
    GMChanScene& scene() const;
    GMChanUser& mySeat() const;
    sandbox::TableState state() const;
    sandbox::MemberState me() const;

private:
    void enterLobby();
    void check() const;
    bool mayPick() const;

    Player& player_;
};

}  // namespace vedo::test
