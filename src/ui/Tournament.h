#pragma once

#include "net/Fields.h"

namespace vedo {

/// The values of `GM_ME_Data::tournamentState`.
enum TournamentState : int {
    kNoTournament = -1,
    kTournamentStarted = 0,
    kTournamentRoundWon = 1,
    kTournamentPrizesGiven = 2,
    /// A game was resumed, after which the start box is due again.
    kTournamentToAnnounceAgain = 3,
    kTournamentClosed = 4,
};

/// Writes the server's description of a running tournament into the player record.
void storeStartedTournament(const Fields& info);

}  // namespace vedo
