#pragma once

#include "sandbox/base/Clock.h"
#include "sandbox/base/Value.h"

namespace sandbox {

class Session;
class Table;

using Money = std::int64_t;

/// As "aid" numbers them: Quan and Xu.
enum class Currency { Gold = 1, Chip = 2 };

struct Mail {
    std::string id, sender, title, content;
    Millis sent{};
    std::optional<Millis> read;
};

struct Transaction {
    Currency currency;
    Money change, closing;
    std::string description;
    Millis time;
};

/// One list of a lobby.
struct Stakes {
    Currency currency = Currency::Gold;
    int zone = 1;
    Money bet = 0;

    bool operator==(const Stakes&) const = default;
};

/// A person or a computer player.
struct Account {
    std::int64_t id = 0;
    std::string uid, userName, displayName, avatar;
    std::string passwordDigest;  ///< Empty when no password opens the account.
    std::string phone;           ///< Empty until verified.
    bool computer = false;
    Money gold = 0, chip = 0;
    int vip = 0, vipPoints = 0, experience = 0, wins = 0, losses = 0;
    std::vector<Mail> mail;            ///< Oldest first.
    std::vector<Transaction> history;  ///< Oldest first.

    Session* session = nullptr;
    Table* table = nullptr;
    Stakes stakes;  ///< The list asked for last. It outlasts a change of servers, as the client's lobby does.

    Money& balance(Currency currency) { return currency == Currency::Gold ? gold : chip; }
    /// The name to show, also before a display name is chosen.
    const std::string& name() const { return displayName.empty() ? userName : displayName; }
    int unreadMail() const;
    /// The "As" map of the game server's messages.
    Map figures() const;
    /// Reaches the account's link, if it has one.
    void tell(int command, Map fields) const;
};

}  // namespace sandbox
