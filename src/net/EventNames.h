/*
 * Gives each kind of message the text under which a scene finds its handler. GMJsonMessage::decode
 * builds the server's names in the same form: the type in a frame's header becomes a bare decimal
 * number, and a "cmd" entry in the payload replaces it by "ext" and that number.
 * GMExtensionResponse then passes the name to callGMEvent, so the texts here must match exactly.
 * The constants are character pointers: == between two of them compares addresses, whereas
 * comparing one with a std::string compares the text.
 */
#pragma once

// The names under which scenes register their handlers.

namespace vedo {

// Raised inside the client.
inline constexpr auto kGMEventConnection = "Connection";
// GMConnection queues this when the link is lost, so it waits its turn behind the messages already
// received.
inline constexpr auto kGMEventConnectionLost = "ConnectionLost";
// A name raised locally must not be a plain number or "ext" with a number, or it could reach the
// handler of a server message.
inline constexpr auto kGMEventALERT_INBOX = "ALERT_INBOX";
inline constexpr auto kGMEventAlertNews = "ALERT_NEWS";
inline constexpr auto kGMEventBROADCAST_REFRESH_HEADER = "BROADCAST_REFRESH_HEADER";
inline constexpr auto kGMEventUpdateMyName = "UPDATE_MY_DisplayName";
inline constexpr auto kGMEventUpdateMyMoney = "UPDATE_MY_MONEY";
// The text carries a prefix that its neighbours lack, so use the constant instead of retyping the
// name.
inline constexpr auto kGMEventUpdateMyAvatar = "ksUPDATE_MY_AVATAR";
inline constexpr auto kGMEventFacebookAcountKit = "facebookAcountKit";

// System messages, named by their type.
inline constexpr auto kGMEventLogin = "1";
inline constexpr auto kGMEventLOG_OUT = "2";
inline constexpr auto kGMEventJoinRoom = "3";
inline constexpr auto kGMEventLEAVE_ROOM = "4";
inline constexpr auto kGMEventSystem5 = "5";
// GMExtensionResponse accepts this message with any sequence number and counts on from it. With
// another text here, a ping out of step would count as a gap.
inline constexpr auto kGMEventPING = "6";

// The account, the lobby and the room, named by their command number.
inline constexpr auto kGMEventCMDRoomError = "ext1";
// "ext3" and the system message "3" are different events; the prefix alone tells them apart.
inline constexpr auto kGMEventKickUser = "ext3";
inline constexpr auto kGMEventROOM_USER_READY = "ext5";
inline constexpr auto kGMEventSERVER_POPUP_SALE = "ext6";
inline constexpr auto kGMEventSERVER_POPUP_INGAME = "ext7";
// A payload with "cmd": 100 arrives under this name.
inline constexpr auto kGMEventLoginSuccessData = "ext100";
inline constexpr auto kGMEventBROADCAST_UPDATE = "ext101";
inline constexpr auto kGMEventCHAT = "ext102";
inline constexpr auto kGMEventLOGIN_SUCCESS_BROADCAST = "ext104";
inline constexpr auto kGMEventROOM_USER_TRANSFER = "ext200";
inline constexpr auto kGMEventROOM_INFO = "ext202";
inline constexpr auto kGMEventROOM_NEW_OWNER = "ext203";
inline constexpr auto kGMEventMoneyUpdate = "ext205";
inline constexpr auto kGMEventEnterLobbyZone = "ext300";
inline constexpr auto kGMEventEditData = "ext302";
inline constexpr auto kGMEventListInviteResponse = "ext303";
inline constexpr auto kGMEventInviteMe = "ext305";
inline constexpr auto kGMEventQuickPlay = "ext307";
inline constexpr auto kGMEventCreateRoom = "ext308";
inline constexpr auto kGMEventResponseUpdateDisplayName = "ext309";
inline constexpr auto kGMEventGETMoneyFromServer = "ext310";

// A hand at the table.
inline constexpr auto kGMEventRECEIVER_LIST_CARDS = "ext5000";
inline constexpr auto kGMEventCHONCAI = "ext5001";
inline constexpr auto kGMEventCHUYENLUOT = "ext5002";
inline constexpr auto kGMEventCO_THE_U = "ext5003";
inline constexpr auto kGMEventUSER_ERROR = "ext5004";
inline constexpr auto kGMEventCO_THE_CHIU = "ext5005";
inline constexpr auto kGMEventENDGAME = "ext5008";
inline constexpr auto kGMEventBATDAUCHONCUOC_U = "ext5009";
inline constexpr auto kGMEventTRACUA = "ext5010";
inline constexpr auto kGMEventBOCNOC = "ext5011";
inline constexpr auto kGMEventAN = "ext5012";
inline constexpr auto kGMEventDANHBAI = "ext5013";
inline constexpr auto kGMEventDUOI = "ext5014";
inline constexpr auto kGMEventAUTO_CHONCAI_CHONNOC = "ext5015";
inline constexpr auto kGMEventCHONNOC = "ext5016";
inline constexpr auto kGMEventGAME_MODE = "ext5017";
inline constexpr auto kGMEventCHICKY_MODE = "ext5018";
inline constexpr auto kGMEventGOPGA = "ext5019";
// Position in these lists has no effect, as lookup goes by text; 5042 may stand before 5021.
inline constexpr auto kGMEventREFRESH_SIT = "ext5042";

// Tournaments (giải đấu) and the jackpot.
inline constexpr auto kGMEventGDAU_START = "ext5021";
inline constexpr auto kGMEventDangkyGDau = "ext5022";
inline constexpr auto kGMEventThongTinGDau = "ext5025";
inline constexpr auto kGMEventLIST_ROOM_GDAU = "ext5026";
inline constexpr auto kGMEventGDauScoreInGame = "ext5032";
inline constexpr auto kGMEventGDAU_END = "ext5033";
inline constexpr auto kGMEventGDauTimeVaoChungKetLuon = "ext5036";
inline constexpr auto kGMEventMovePotFire = "ext5039";
inline constexpr auto kGMEventMovePotData = "ext5040";
inline constexpr auto kGMEventMovePotUpdate = "ext5041";
inline constexpr auto kGMEventGDAU_START_DATA = "ext5043";

}  // namespace vedo
