#pragma once

#include <string>
#include <vector>

#include "support/Journey.h"
#include "support/TablePlayer.h"

namespace vedo::test {

using sandbox::Phase;
using sandbox::Step;
using Kind = sandbox::Move::Kind;

/// A player who is logged in, with the steps by which a journey steers a hand.
class TableJourney : public Journey {
protected:
    static constexpr auto kBackButton = "res_gameback1.png";
    static constexpr auto kReadyButton = "res_ready1.png";
    static constexpr auto kKickButton = "sl_kick.png";
    static constexpr int kXuong = 1, kChi = 3, kDiaU = 5, kBachThu = 11, kTamDo = 15, kTom = 26, kChiu = 34;

    explicit TableJourney(Size frameSize = kDesignSize);

    /// Deals the player, who moves second, a hand that the first card of the stock completes: chì, địa ù,
    /// bạch thủ and tôm. The computer players are held.
    void rigQuickWin(int seats = 4, int ownSeat = 0);
    /// Plays such a hand up to the declaration.
    void winQuickly();

    /// The held computer players draw, pass and decline until the player has to move, or the hand is over.
    void letOthersStall();
    /// The move that leaves the hands as they are.
    sandbox::Move stallingMove(const sandbox::MemberState& member) const;

    /// Cuts the link, and waits for the table that the rejoin makes.
    void loseLink();
    std::vector<std::string> resultLines() const;
    /// Runs the results out.
    void waitForClearTable();
    void waitForLobby();
    /// Flips those rows of the settings (4-11, quick, auto-ready, sound) and confirms.
    void changeSettings(const std::vector<int>& rows);

    TablePlayer table{player};
};

}  // namespace vedo::test
