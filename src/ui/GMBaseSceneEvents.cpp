/*
 * Handles the server events that mean the same on every screen. `registerGMEvent` ties each name
 * to a handler, which reads its message in the order the values were written, stores what concerns
 * the player in `myData()` and `currentRoom()`, and then opens a box, raises a local event or
 * changes the screen. A successful login either resumes an unfinished game or runs the callback
 * left by `runOnServer`. Both that and an accepted invitation ask to join a room, and
 * `onGMEventJoinRoom` takes the answer: on to the table, or back to a lobby.
 */
#include <fmt/ranges.h>

#include "common/GMDocsdk.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "net/GMConnection.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "net/Numbers.h"
#include "ui/GMBaseScene.h"
#include "ui/Router.h"
#include "ui/Tournament.h"
#include "ui/dialogs/invite/GMInviteMe.h"

namespace vedo {
namespace {

// Counted from the last invitation admitted or the last scene made.
constexpr std::int64_t kInvitationPauseMs = 1500;

// Any other reason is shown as a kick by `onGMEventLOG_OUT`.
enum LogoutReason { kSilentLogout = 3, kLoginOnOtherDevice = 4, kIdleTooLong = 5 };

struct Invitation {
    std::string inviter;
    std::int64_t bet = 0;
    int roomId = 0;
    int serverId = 0;
    bool gold = false;
};

Invitation decodeInvitation(const Fields& fields) {
    const Fields room = fields.map("ri");
    return {.inviter = fields.map("fu").text("u"),
            .bet = room.int64("b"),
            .roomId = room.integer("rid"),
            .serverId = room.integer("sid"),
            .gold = room.integer("aid") == 1};
}

void accept(GMBaseScene* scene, const Invitation& invitation) {
    auto& me = myData();
    // A zone group outside this range is replaced, because `returnToLobby` goes by it if the join
    // fails, and should then lead to an ordinary lobby.
    if (me.zoneGroup < kLobbyZoneBinhDan || me.zoneGroup > kLobbyZoneQuyToc) {
        me.zoneGroup = kLobbyZoneBinhDan;
    }
    me.isRealMoney = invitation.gold;
    // The room's id is copied into the action, which may run only after a login on another server,
    // long after the invitation itself is gone.
    scene->runOnServer(invitation.serverId,
                       [roomId = invitation.roomId] { GMSendData::getInstance().joinRoom(roomId); });
}

void storeAssets(const Fields& assets) {
    auto& me = myData();
    me.gold = assets.int64("gold");
    me.chip = assets.int64("chip");
    me.vipPoint = assets.int64("vipPoint");
    me.vip = assets.int64("vip");
    me.winCount = assets.integer("winTime");
    // Games played are those lost plus those won, so `winCount` has to be stored first: 7 lost and
    // 5 won make 12. A sum beyond the range of int is clamped.
    me.playCount = saturate<int>(saturatingAdd(assets.integer("looseTime"), me.winCount));
    me.exp = assets.int64("exp");
}

void storeProfile(const Fields& login) {
    auto& me = myData();
    me.userName = login.text("u");
    me.uid = login.text("uid");
    me.accountId = login.int64("id");
    me.gCode = login.integer("g");
    me.phone = login.text("ph");
    me.phoneVerified = login.flag("pvr");
    me.avatar = login.text("a");
    me.unreadInbox = login.integer("ur");
    me.displayName = login.text("dn");
    me.activationMessage = login.text("am");
    me.verifyMessage = login.text("vm");
}

/// Leaves the server's id alone: that changes only with the link.
void storeLastRoom(const Fields& lastRoom) {
    auto& room = currentRoom();
    room.zoneName = lastRoom.text("zn");
    room.roomId = lastRoom.integer("rid");
    room.roomName = lastRoom.text("rn");
    room.gameId = lastRoom.integer("gid");
}

std::string joinBroadcasts(const Fields& fields) {
    return fmt::to_string(fmt::join(fields.texts("bcm"), "     "));
}

void refreshBroadcasts(const Fields& fields) {
    // An update without any texts joins to an empty string and leaves the current slide as it is.
    if (std::string broadcasts = joinBroadcasts(fields); !broadcasts.empty()) {
        GMCommon::getInstance().setServerMessageSlide(std::move(broadcasts));
        GMCommon::notificationGMEvent(GMJsonMessage(kGMEventBROADCAST_REFRESH_HEADER));
    }
}

void raiseCount(const char* event, int count) {
    GMJsonMessage message(event);
    message.writeInt(count);
    GMCommon::notificationGMEvent(message);
}

}  // namespace

// Overrides call this version first and the first handler of a name wins, so a subclass that
// registers one of these names again is ignored. It overrides the virtual handler instead, which
// the bound member pointer then reaches.
void GMBaseScene::registerGMEvent() {
    addGMEvent(kGMEventConnectionLost, this, &GMBaseScene::onGMEventConnectionLost);
    addGMEvent(kGMEventPING, this, &GMBaseScene::onGMEventPING);
    addGMEvent(kGMEventLogin, this, &GMBaseScene::onGMEventLogin);
    addGMEvent(kGMEventLoginSuccessData, this, &GMBaseScene::onGMEventLoginSuccessData);
    addGMEvent(kGMEventGETMoneyFromServer, this, &GMBaseScene::onGMEventGETMoneyFromServer);
    addGMEvent(kGMEventLOG_OUT, this, &GMBaseScene::onGMEventLOG_OUT);
    addGMEvent(kGMEventJoinRoom, this, &GMBaseScene::onGMEventJoinRoom);
    addGMEvent(kGMEventLOGIN_SUCCESS_BROADCAST, this, &GMBaseScene::onGMEventLOGIN_SUCCESS_BROADCAST);
    addGMEvent(kGMEventBROADCAST_UPDATE, this, &GMBaseScene::onGMEventBROADCAST_UPDATE);
    addGMEvent(kGMEventInviteMe, this, &GMBaseScene::onGMEventInviteMe);
    addGMEvent(kGMEventSERVER_POPUP_SALE, this, &GMBaseScene::onGMEventSERVER_POPUP_SALE);
    addGMEvent(kGMEventSERVER_POPUP_INGAME, this, &GMBaseScene::onGMEventSERVER_POPUP_INGAME);
    addGMEvent(kGMEventGDAU_START, this, &GMBaseScene::onGMEventGDAU_START);
    addGMEvent(kGMEventGDAU_START_DATA, this, &GMBaseScene::onGMEventGDAU_START_DATA);
    addGMEvent(kGMEventGDAU_END, this, &GMBaseScene::onGMEventGDAU_END);
    addGMEvent(kGMEventMovePotUpdate, this, &GMBaseScene::onGMEventMovePotUpdate);
}

std::string GMBaseScene::getErrorByCodeLogin(int code) {
    // Code 7 looks up "login_error_7", and falls back on the general text if there is none.
    return textOr(fmt::format("login_error_{}", code), "login_error_999");
}

std::string GMBaseScene::getErrorByCodeJoinRoom(int code) {
    return textOr(fmt::format("join_room_error_{}", code), "join_room_error_999");
}

void GMBaseScene::doAlertNewInbox(int count) {
    raiseCount(kGMEventALERT_INBOX, count);
}

void GMBaseScene::doAlertNewNews(int count) {
    raiseCount(kGMEventAlertNews, count);
}

// --- The link and the login

void GMBaseScene::onGMEventConnectionLost(GMJsonMessage /*message*/) {
    GMReconnectBase::getInstance().reconnectToServer();
}

void GMBaseScene::onGMEventPING(GMJsonMessage /*message*/) {
    GMConnection::getInstance().setSendedPingRequest(false);
}

void GMBaseScene::onGMEventLogin(GMJsonMessage message) {
    // Success is dealt with when `onGMEventLoginSuccessData` brings the player's data; only a
    // refusal is handled here.
    if (message.readBool()) {
        return;
    }
    const int code = message.readInt();
    message.readUTF();  // Two texts that mean nothing to the client precede the reason.
    message.readUTF();
    const std::string reason = message.readUTF();

    closeReconnectOverlay();
    forceCloseAllDialog();
    // The link is closed and older boxes are cleared before the reason is queued, so that it is
    // the one box left and its OK leads to the login screen.
    GMConnection::getInstance().disconnectToServer();
    closeAllDialogSystem();
    showDialogServer(
        reason.empty() ? getErrorByCodeLogin(code) : reason, [this] { router().open(Screen::Login, this); },
        true);
}

void GMBaseScene::onGMEventLoginSuccessData(GMJsonMessage message) {
    const Fields login = message.readFields();
    closeReconnectOverlay();
    forceCloseAllDialog();
    GMConnection::getInstance().setLoginSuccess(true);
    GMSendData::getInstance().setGMReconnect(true);

    // The records are filled before anything below uses them: the inbox alert reads the new count,
    // and the choice at the end reads the stored room.
    storeAssets(login.map("As"));
    storeProfile(login);
    doAlertNewInbox(myData().unreadInbox);
    if (login.hasMap("lr")) {
        storeLastRoom(login.map("lr"));
    }
    // A list that is present but empty does replace the slide here, unlike in `refreshBroadcasts`,
    // and no refresh event is raised.
    if (login.hasList("bcm")) {
        GMCommon::getInstance().setServerMessageSlide(joinBroadcasts(login));
    }
    if (login.hasMap("tournamentInfo")) {
        storeStartedTournament(login.map("tournamentInfo"));
    }

    // A game id of 1 or more marks a game to go back to. It may come from this login or, without
    // "lr", from the room remembered before it. The server's id is taken from "lr" directly,
    // because `storeLastRoom` doesn't store it.
    if (currentRoom().gameId >= 1) {
        resumeGame(login.hasMap("lr") ? login.map("lr").integer("sid") : currentRoom().serverId);
    } else if (const Callback next = onLoginSuccess_) {
        next();
    }
}

void GMBaseScene::resumeGame(int serverId) {
    engine::log::info("+++++++++++++++ reconnect now ++++++++++++++++");
    auto& me = myData();
    // Cleared so that a later login doesn't resume the same game again, unless its data name one.
    me.room.gameId = 0;
    if (me.tournamentState == kTournamentStarted) {
        me.tournamentState = kTournamentToAnnounceAgain;
    }
    // If the game is on server 3 and so is the player, joining the room is enough; from server 2
    // the link has to move first, and the login there comes back through this method.
    if (serverId == me.room.serverId) {
        GMSendData::getInstance().joinRoom(me.room.roomId);
    } else {
        // That server's login data names the game again.
        connectToServer(serverId);
    }
}

void GMBaseScene::onGMEventLOG_OUT(GMJsonMessage message) {
    if (!message.readBool()) {
        return;
    }
    switch (message.readInt()) {
        // Nothing is shown, and `loginEnded_` stays unset.
        case kSilentLogout:
            break;
        case kLoginOnOtherDevice:
            showDialogLOGIN_OTHER_DEVICE();
            break;
        case kIdleTooLong:
            showDialogKICK_IDLE();
            break;
        default:
            showDialogKICKED();
    }
}

// --- Tables

void GMBaseScene::onGMEventJoinRoom(GMJsonMessage message) {
    // All four values are read before the branch, since each read moves on to the next value and
    // the reason comes last.
    const bool joined = message.readBool();
    const int code = message.readInt();
    const int roomId = message.readInt();
    const std::string reason = message.readUTF();

    if (joined) {
        auto table = router().make(Screen::Table);
        currentRoom().roomId = roomId;
        // The zone is left only once the join has succeeded. After a refusal the player stays in
        // it until the OK of the box runs `returnToLobby`.
        GMSendData::getInstance().quitZone();
        GMCommon::replaceScene(this, std::move(table));
    } else {
        forceCloseAllDialog();
        // The server's own words come before the text for the code, and the box jumps the queue.
        showDialogServer(
            reason.empty() ? getErrorByCodeJoinRoom(code) : reason, [this] { returnToLobby(); }, true);
    }
}

void GMBaseScene::returnToLobby() {
    // A join refused while in a lobby needs no change of screen.
    if (router().is(this, Screen::Lobby) || router().is(this, Screen::TournamentLobby)) {
        return;
    }
    auto& me = myData();
    // The tournament lobby is played for real money, so the flag is set whatever the last table
    // used. Either way the request for the rooms goes out before the screen that shows them opens.
    if (me.zoneGroup == kLobbyZoneGDau) {
        me.isRealMoney = true;
        GMSendData::getInstance().requestRoomGDau();
        router().open(Screen::TournamentLobby, this);
    } else {
        GMSendData::getInstance().enterZone(me.isRealMoney, me.zoneGroup, 0);
        router().open(Screen::Lobby, this);
    }
}

// Not a plain test: a true result also starts the next pause, so it must be asked once per
// invitation.
bool GMBaseScene::admitsInvitation() {
    if (loginEnded_) {
        return false;
    }
    if (!engine::settings::getBool(kInviteOn, true)) {
        engine::log::info("block all invite");
        return false;
    }
    const std::int64_t now = GMCommon::getCurrentTimeMillisecs();
    // With the last one admitted at 10000, an invitation at 11000 is refused and one at 11500
    // passes. A refusal doesn't move the time, so a stream of invitations can't prolong the pause.
    if (const std::int64_t pause = now - pTimeShowDialogInvite; pause < kInvitationPauseMs) {
        engine::log::info("wait old invite sleep :: {} - {}", now, pause);
        return false;
    }
    pTimeShowDialogInvite = now;
    return true;
}

void GMBaseScene::onGMEventInviteMe(GMJsonMessage message) {
    const Fields fields = message.readFields();
    const Invitation invitation = decodeInvitation(fields);
    if (!admitsInvitation() || fields.empty() || (invitation.gold && !isFullMode())) {
        return;
    }
    auto* box = addAt(GMInviteMe::create(this), visibleSize_.centre(), kZoderShadow + 1);
    // The values fill the marks of the text in this order: inviter, room, bet, currency.
    box->setGMContent(fillMarks(text("chan_invite_content"),
                                {invitation.inviter, std::to_string(invitation.roomId),
                                 GMCommon::addDot(invitation.bet), currencyName(invitation.gold)}));
    // The invitation is captured by value, as the local one is gone by the time the player
    // answers.
    box->setCallBackOnConfirm([this, invitation] { accept(this, invitation); });
    box->show();
}

// --- News from the server

void GMBaseScene::onGMEventGETMoneyFromServer(GMJsonMessage message) {
    // A message without "As" is ignored, which keeps the balances from being overwritten by
    // missing values.
    if (const Fields fields = message.readFields(); fields.hasMap("As")) {
        const Fields assets = fields.map("As");
        GMCommon::getInstance().notificationUpdateMoney(assets.int64("gold"), assets.int64("chip"),
                                                        assets.int64("vipPoint"), assets.int64("vip"));
    }
}

void GMBaseScene::onGMEventLOGIN_SUCCESS_BROADCAST(GMJsonMessage message) {
    const Fields fields = message.readFields();
    if (fields.empty()) {
        return;
    }
    auto& me = myData();
    me.unreadNews = fields.integer("na");
    doAlertNewNews(me.unreadNews);
    me.unreadInbox = fields.integer("ur");
    doAlertNewInbox(me.unreadInbox);
    refreshBroadcasts(fields);
}

void GMBaseScene::onGMEventBROADCAST_UPDATE(GMJsonMessage message) {
    refreshBroadcasts(message.readFields());
}

void GMBaseScene::onGMEventSERVER_POPUP_SALE(GMJsonMessage message) {
    showServerPopup(message.readFields(), "mgs");
}

void GMBaseScene::onGMEventSERVER_POPUP_INGAME(GMJsonMessage message) {
    showServerPopup(message.readFields(), "message");
}

void GMBaseScene::showServerPopup(const Fields& popup, const std::string& contentKey) {
    if (!loginEnded_ && !popup.empty()) {
        // Sale and in-game popups share one name, so a new one of either kind replaces the last
        // instead of piling up. It isn't urgent and waits behind other boxes.
        closeDialogServerByName(kTAGNAME_INGAME_DIALOG);
        showDialogServer(popup.text(contentKey), {}, false, false, kTAGNAME_INGAME_DIALOG);
    }
}

}  // namespace vedo
