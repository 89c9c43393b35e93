/*
 * Declares the records in which room events reach the table. They are built from a message's
 * fields, or from the message itself for LeaveResult, and are plain values afterwards, without
 * checks of their own. Users are held by engine references, so copies of a record share the same
 * user objects. An unset optional means that the message did not have that part, which is not the
 * same as an empty list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chan/seat/GMUserDataChan.h"
#include "common/GM_ME_Data.h"
#include "net/GMJsonMessage.h"
#include "table/messages/HandMessages.h"

/// The events of the room: who is in it, its settings, money, chat and the tournament. Times are in
/// milliseconds.
namespace vedo {

using Users = std::vector<engine::Ref<GMUserDataChan>>;

/// The room's settings and users and, after a rejoin, the state of the running hand.
struct RoomSnapshot {
    // Has no constructor from fields, because the snapshot builds it directly, and only when the
    // candidates are listed.
    struct OpenWinWindow {
        int timeLeft;
        Uids candidates;
    };
    struct OpenChiu {
        explicit OpenChiu(const Fields& fields);

        int timeLeft;
        std::string uid;
        int card;
    };

    explicit RoomSnapshot(const Fields& fields);

    /// `room` with the settings of this snapshot.
    GMRoomInfoData appliedTo(GMRoomInfoData room) const;

    // Lacks the server, zone name, room id and game id, so use appliedTo before it replaces the
    // settings of a known room.
    GMRoomInfoData settings;
    bool isRealMoney;
    int zoneGroup;
    bool isTournament;
    // True when the number in the message is above 0; the number itself is not kept.
    bool asksPotPayment;
    int potUnits;
    // Unset when the message has no list of users, and empty when the list is.
    std::optional<Users> users;

    int stockSize;
    std::string mover;
    int turnTimeLeft;
    std::string dealer;
    int dealTimeLeft;
    // This and chiu are unset unless the message describes such an open claim.
    std::optional<OpenWinWindow> winWindow;
    std::optional<OpenChiu> chiu;
};

struct UserTransfer {
    explicit UserTransfer(const Fields& fields);

    /// Otherwise the user left.
    bool entered;
    // A newly made user when the message carries none.
    engine::Ref<GMUserDataChan> user;
    int unitsPaid;
    int potUnits;
};

struct Reseating {
    struct Place {
        explicit Place(const Fields& fields);

        std::string uid;
        int seat;
    };

    explicit Reseating(const Fields& fields);

    std::vector<Place> places;
};

struct NewOwner {
    explicit NewOwner(const Fields& fields);

    std::string uid;
};

struct Readiness {
    explicit Readiness(const Fields& fields);

    std::string uid;
    bool isReady;
};

struct LeaveResult {
    // Values to compare with reason.
    static constexpr int kNotReady = 2;
    static constexpr int kNoMoney = 3;
    static constexpr int kExplained = 9;

    explicit LeaveResult(GMJsonMessage message);

    // The constructor assigns these in its body, one read after another, so they start from
    // defaults.
    bool succeeded = false;
    int reason = 0;
    std::string text;
};

struct Balances {
    struct Entry {
        explicit Entry(const Fields& fields);

        std::string uid;
        std::int64_t money;
        int unitsRefunded;
    };

    explicit Balances(const Fields& fields);

    std::vector<Entry> entries;
};

struct PotTotal {
    explicit PotTotal(const Fields& fields);

    int units;
};

struct PotModeChange {
    explicit PotModeChange(const Fields& fields);

    // Read from the same key as chickenMode in the room's settings.
    int mode;
};

struct GameModeChange {
    struct Pace {
        explicit Pace(const Fields& fields);

        int speed;
        int turnTime;
    };

    explicit GameModeChange(const Fields& fields);

    int mode;
    // Set only when the message also carries a speed and its turn time.
    std::optional<Pace> pace;
};

struct ChatLine {
    explicit ChatLine(const Fields& fields);

    std::string uid;
    std::string displayName;
    std::string text;
};

struct Standings {
    struct Row {
        explicit Row(const Fields& fields);

        // The only identity a row has, so the table matches it with the display names at the
        // seats.
        std::string displayName;
        int score;
    };

    explicit Standings(const Fields& fields);

    std::vector<Row> rows;
    int gamesPlayed;
    int gamesInTotal;
    // The table's clock drops the fraction: 90,500 starts it at 90 seconds.
    std::int64_t timeLeft;
};

struct FinalsCountdown {
    explicit FinalsCountdown(const Fields& fields);

    // The table shows this countdown when one user is in the room, and uses 0 in its place
    // otherwise.
    std::int64_t timeLeft;
};

struct JackpotHit {
    explicit JackpotHit(const Fields& fields);

    std::string displayName;
    int points;
    std::int64_t amount;
    // Ids as in the results of a hand, not card indices.
    CombinationIds combinations;
};

}  // namespace vedo
