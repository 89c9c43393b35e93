/*
 * Runs the tournament lobby around one message, the room listing. It is requested on entry, after
 * a reconnection and whenever the tournament starts or ends, and each answer updates the tables,
 * the clock and the side lists. round_ and rooms_ keep what the last listing said, and the clock
 * and the side lists read them, so they are set first. A tap on a table is checked against the
 * seat and state in myData() before the player may join.
 */
#include "tournament/LobbyGDau.h"

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "net/GMJsonMessage.h"
#include "net/GMSendData.h"
#include "ui/Tournament.h"

namespace vedo {
namespace {

/// The server that keeps the tournament's books, wherever its tables are.
constexpr int kTournamentServerId = 1;
constexpr int kQualifyingRound = 1;
constexpr std::size_t kMinimumTiles = 9;

constexpr float kClockY = 560;
constexpr float kClockAloneX = 1032;
constexpr float kClockAfterCaptionX = 1117;

void requestRooms() {
    GMSendData::getInstance().requestRoomGDau();
}

}  // namespace

// listPlayers adds the round and the room's name afterwards.
LobbyGDau::GDauUserData LobbyGDau::GDauUserData::from(const Fields& line) {
    return {.displayName = line.text("dn"),
            .roomId = line.integer("rid"),
            .serverId = line.integer("sid"),
            .zoneName = line.text("zn"),
            .score = line.integer("scr"),
            .gamesPlayed = line.integer("trnC")};
}

bool LobbyGDau::init() {
    if (!RoomsScene::init()) {
        return false;
    }
    clock_ = addClockLabel(convertTimeGDau(0), {kClockAloneX, kClockY});
    clockCaption_ = addClockLabel(packText("gdau_time_ck"), {932, kClockY});
    return true;
}

engine::Label* LobbyGDau::addClockLabel(std::string content, Vec2 position) {
    auto* label = addLabel(this, std::move(content), {.color = {255, 201, 78}, .outline = 2}, position, 5);
    GMCommon::autoScaleNode(label);
    // Stays hidden until a listing brings a time to count.
    label->setVisible(false);
    return label;
}

void LobbyGDau::onEnter() {
    RoomsScene::onEnter();
    buildRoomList({800, 480}, {0, 0});
    // Without the panel, hasSidePanel() stays false and a listing updates only the tables and the
    // clock.
    if (isFullMode()) {
        GMCommon::autoScaleNode(addSprite(this, {kKeyGameData, "d_dravoneth.png"}, {375.78, 522.19}));
        buildSidePanel();
    }
    showDialogWaiting();
    requestFirstListing();
    setKeepActive(true);
}

void LobbyGDau::requestFirstListing() {
    // Worked out before runOnServer and captured by value, since the callback may run when the
    // player is already on the other server. The balance is asked for again only after such a
    // change.
    const bool changesServer = currentRoom().serverId != kTournamentServerId;
    runOnServer(kTournamentServerId, [changesServer] {
        myData().isRealMoney = true;
        requestRooms();
        if (changesServer) {
            GMSendData::getInstance().getMyMoney();
        }
    });
}

void LobbyGDau::registerGMEvent() {
    RoomsScene::registerGMEvent();
    addGMEvent(kGMEventLIST_ROOM_GDAU, this, &LobbyGDau::onGMEvent_LIST_ROOM_GDAU);
}

void LobbyGDau::reConnectToServer() {
    RoomsScene::reConnectToServer();
    // Requests the listing only after the login has succeeded.
    setCallBackLoginSuccess(requestRooms);
}

void LobbyGDau::onGMEventGDAU_START(GMJsonMessage message) {
    RoomsScene::onGMEventGDAU_START(std::move(message));
    showStandingsIfDecided();
    requestRooms();
}

void LobbyGDau::doProcessEndGDau(const std::string& content, bool isPrizeList) {
    showStandingsIfDecided();
    requestRooms();
    RoomsScene::doProcessEndGDau(content, isPrizeList);
}

void LobbyGDau::onGMEvent_LIST_ROOM_GDAU(GMJsonMessage message) {
    // Comes before the test for an empty answer, so the waiting dialog from onEnter closes in that
    // case too.
    forceCloseAllDialog();
    const Fields listing = message.readFields();
    if (listing.empty()) {
        return;
    }
    // A listing without "lR" keeps the rooms already known, so it can update the time or the
    // players alone.
    if (listing.hasList("lR")) {
        rooms_ = listRooms(listing.maps("lR"), kMinimumTiles);
    }
    // Must precede the next calls: runActionTimeGDau places the clock by it, and listPlayers
    // copies it into each player.
    round_ = listing.integer("rId");
    // The time left comes in milliseconds: 65000 becomes 65 and shows as "00:01:05".
    runActionTimeGDau(listing.int64("rmT") / 1000);
    // New rooms without players empty the side lists, whose tables are gone.
    if (listing.hasList("lR") || listing.hasList("uIs")) {
        // Needs rooms_ up to date, since getRoomDisplay looks up each player's table there.
        listPlayers(listing.maps("uIs"));
    }
    showStandingsIfDecided();
}

// The caption announces the final, so only the qualifying round has it.
void LobbyGDau::runActionTimeGDau(std::int64_t seconds) {
    const bool isQualifying = round_ == kQualifyingRound;
    clock_->setX(isQualifying ? kClockAfterCaptionX : kClockAloneX);
    // runCountdown also calls this at once with the first value, so the caption is right from the
    // start and goes at zero together with the clock. In round 1 with 65 seconds left, the clock
    // stands at 1117 beside its caption. In round 2 it stands at 1032 alone.
    runCountdown(clock_, seconds, [this, isQualifying](std::int64_t left) {
        clockCaption_->setVisible(isQualifying && left > 0);
    });
}

std::string LobbyGDau::getRoomDisplay(int roomId, int serverId) const {
    for (const RoomDATA& room : rooms_) {
        // Both ids must match: room 12 on server 1 and room 12 on server 2 are different tables.
        if (room.roomId == roomId && room.serverId == serverId) {
            return room.roomName;
        }
    }
    return {};
}

void LobbyGDau::callBackEnterRoom(GMItemRoom* tile) {
    const RoomDATA& room = tile->getRoomData();
    if (const auto refusal = refusalFor(room)) {
        showGMToast(*refusal, 2);
    } else {
        joinRoom(room);
    }
}

// The order of the tests decides which message wins. A player without a table hears that first,
// then one whose tournament is over or whose round is won, even when tapping their own table. Only
// then is the tapped table compared with the assigned one, and the message names the table to go
// to.
std::optional<std::string> LobbyGDau::refusalFor(const RoomDATA& room) const {
    const GM_ME_Data& me = myData();
    if (me.tournamentRoomId == 0) {
        return packText("gdau_join_error2");
    }
    switch (me.tournamentState) {
        case kTournamentPrizesGiven:
            return packText("gdau_join_finish");
        case kTournamentRoundWon:
            return packText("gdau_join_finish2");
        case kTournamentClosed:
            return packText("gdau_join_finish3");
        default:
            break;
    }
    if (room.roomId != me.tournamentRoomId || room.serverId != me.tournamentServerId) {
        return fillMark(packText("gdau_join_error"),
                        getRoomDisplay(me.tournamentRoomId, me.tournamentServerId));
    }
    return std::nullopt;
}

}  // namespace vedo
