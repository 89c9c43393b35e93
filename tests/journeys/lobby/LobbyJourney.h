#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "entry/rooms/GMItemRoom.h"
#include "support/EntrySteps.h"
#include "table/GMChanScene.h"
#include "ui/dialogs/GMDialogWait.h"

namespace vedo::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A player who has logged in and stands in the zone selection.
class LobbyJourney : public testing::Test {
protected:
    static constexpr auto kUser = "demo01";
    static constexpr auto kOk = "pop_ok1.png";
    static constexpr auto kClose = "pop_close1.png";

    explicit LobbyJourney(PlayerOptions options = {}) : player(std::move(options)) {
        player.logIn();
        player.open<GMSelectGame>();
    }

    void push(const std::string& json) {
        player.server().push(kUser, json);
        player.settle();
    }
    std::vector<GMItemRoom*> tiles() const { return player.findAll<GMItemRoom>(); }
    bool isWaiting() const { return !player.findAll<GMDialogWait>().empty(); }
    sandbox::AccountState account() { return player.server().account(kUser); }

    /// The table that the player ends up at, as the server sees it.
    sandbox::TableState waitForSeat() {
        player.waitForScene<GMChanScene>(10);
        return player.server().tableOf(kUser).value();
    }
    /// Lets the animations end first.
    void photograph(const std::string& name) {
        player.advance(0.6);
        player.screenshot(name);
    }

    Player player;
};

}  // namespace vedo::test
