/*
 * Copies the identity, name, zone, server and room of a tournament from a server message into the
 * shared player record, marking it started.
 */
#include "ui/Tournament.h"

#include "common/GMCommon.h"

namespace vedo {

void storeStartedTournament(const Fields& info) {
    auto& me = myData();
    me.tournamentId = info.text("tournamentId");
    me.tournamentName = info.text("tournamentName");
    me.tournamentZone = info.text("zoneName");
    me.tournamentServerId = info.integer("serverId");
    me.tournamentRoomId = info.integer("roomId");
    me.tournamentState = kTournamentStarted;
}

}  // namespace vedo
