#pragma once

#include <cstdint>
#include <string>

namespace vedo {

/// The values of `GMUserData::status`. Not scoped, because the number is what travels.
enum PlayerStatus : int {
    kStatusFirstDiscard = 0,  ///< The dealer has yet to discard; also a player between hands.
    kStatusDrawOrEat = 1,
    kStatusDiscard = 2,
    kStatusBatBao = 6,  ///< Bắt báo: penalised for a foul.
    kStatusEatOrPass = 13,
};

/// What everyone at a table knows of one user, seated or watching.
struct GMUserData {
    std::int64_t accountId = 0;
    std::string displayName{};
    /// In the table's currency.
    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int64_t chip = 0;
    std::int64_t vip = 0;
    /// Known only of the own player, as is `userName`.
    std::int64_t vipPoint = -1;
    int winCount = 0;
    int playCount = 0;
    std::int64_t exp = 0;
    std::string userName{};
    bool isReady = false;
    bool isOwner = false;
    /// Takes part in the hand being played.
    bool inHand = false;
    std::string avatar{};
    std::string uid{};
    /// The server's seat number; -1 for a watcher.
    int seat = -1;
    /// A `PlayerStatus`.
    int status = 0;
    int tournamentScore = 0;
};

}  // namespace vedo
