#pragma once

#include <cstdint>
#include <string>

namespace vedo {

/// The zones of the lobby. Not scoped, because the number is also what travels and what is stored.
enum LobbyZone : int {
    kLobbyZoneBinhDan = 1,     ///< Commoners.
    kLobbyZoneThuongNhan = 2,  ///< Merchants.
    kLobbyZoneQuyToc = 3,      ///< Nobles.
    kLobbyZoneGDau = 4,        ///< Tournaments (giải đấu).
};

/// The room the player is in or was last in. Times are in milliseconds.
struct GMRoomInfoData {
    /// The game server that the client is connected or connecting to.
    int serverId = 0;
    std::string zoneName;
    int roomId = 0;
    std::string roomName;
    /// Above 0 when the login data names a game to resume.
    int gameId = 0;

    int gameState = 0;      ///< "gS": 1 and 2 waiting, 3 picking and dealing, 4 playing.
    int gameMode = 0;       ///< "gM": 1 free play, 2 the 4-11 mode.
    int gameSpeed = 0;      ///< "gSd": 2 quick.
    int chickenMode = 0;    ///< "cKM": 1 off, 2 on.
    int turnTime = 0;       ///< "tft"
    int dealTime = 0;       ///< "tFDC"
    int pickTime = 0;       ///< "tPC"
    int resultTime = 0;     ///< "tfeg"
    int readyTime = 0;      ///< "tFRD"
    int readyTimeLeft = 0;  ///< "tFR"
    std::int64_t bet = 0;   ///< "b"
    int maxUsers = 0;       ///< "Mu"
};

/// What is known (thông tin) of the running tournament.
struct GMGDauThongTinData {
    std::string tournamentId;
    std::string tournamentName;
    std::string tournamentZone;
    /// The name of the round.
    std::string tournamentRoomText;
    int tournamentRoomId = 0;
    int tournamentServerId = 0;
    /// -1 none, 0 started, 3 the start box is to be shown again; 1, 2 and 4 are kinds of ending.
    int tournamentState = -1;

    void resetTournament() { *this = {}; }
};

/// The own player. Screens read and write it directly.
struct GM_ME_Data : GMGDauThongTinData {
    std::string userName;
    std::string displayName;
    /// Kept in memory only, for the game-server login and the change of password.
    std::string password;
    std::int64_t accountId = 0;
    /// "Quan".
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    /// "Xu".
    std::int64_t chip = 0;
    /// The currency shown and played: gold, or else chips.
    bool isRealMoney = false;
    std::string accessToken;
    /// By name and password, not through Facebook.
    bool isManualLogin = false;
    std::string avatar;
    bool phoneVerified = false;
    std::string phone;
    std::int64_t vipPoint = 0;
    std::int64_t vip = 0;
    std::string signature;
    std::string refreshToken;
    /// The profile of the web login as JSON, which `signature` vouches for.
    std::string info;
    std::string uid;
    int winCount = 0;
    int playCount = 0;
    int gCode = 0;
    int unreadInbox = 0;
    int unreadNews = 0;
    GMRoomInfoData room;
    /// A `LobbyZone`, or 0 before one is chosen.
    int zoneGroup = 0;
    /// Shown when an action needs a verified phone.
    std::string activationMessage;
    /// Asks the player to verify the phone.
    std::string verifyMessage;
};

/// What the profile popup shows of a player.
struct GMUserInfoData {
    std::string userName{};
    std::string displayName{};
    std::string uid{};
    std::int64_t gold = 0;
    std::int64_t chip = 0;
    std::int64_t accountId = 0;
    std::int64_t exp = 0;
    int winCount = 0;
    int playCount = 0;
    /// Spare; shown nowhere.
    std::int64_t extraValue = 0;
    std::int64_t vip = 0;
    std::int64_t vipPoint = 0;
};

}  // namespace vedo
