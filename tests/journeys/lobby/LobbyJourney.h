#pragma once

#include <string>
#include <vector>

#include "entry/rooms/GMItemRoom.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "table/GMChanScene.h"
#include "ui/dialogs/link/GMDialogWait.h"

namespace vedo::test {

/// A player who has logged in and stands in the zone selection.
class LobbyJourney : public Journey {
protected:
    explicit LobbyJourney(PlayerOptions options = {}) : Journey(std::move(options)) {
        player.logIn();
        player.open<GMSelectGame>();
    }

    std::vector<GMItemRoom*> tiles() const { return player.findAll<GMItemRoom>(); }
    bool isWaiting() const { return !player.findAll<GMDialogWait>().empty(); }
    sandbox::AccountState account() { return player.server().account(kUser); }

    /// The table that the player ends up at, as the server sees it.
    sandbox::TableState waitForSeat() {
        player.waitForScene<GMChanScene>(10);
        return player.server().tableOf(kUser).value();
    }
};

}  // namespace vedo::test
