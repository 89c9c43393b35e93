#pragma once

#include "sandbox/accounts/Accounts.h"

namespace sandbox {

/// Nuôi gà, "raising a chicken": a pot that grows until a win with gà takes it. It counts in bets.
class ChickenPot {
public:
    ChickenPot(Accounts& accounts, Currency currency, Money bet)
        : accounts_(accounts), currency_(currency), bet_(bet) {}

    int units() const;
    int unitsOf(const Account& account) const;
    /// What a newcomer pays to draw level with those who have fed it so far.
    int catchUpFor(const Account& account) const;

    void countDeal() { ++deals_; }
    /// Takes that much from each who can afford it. Gives the "vGf" map, or nothing when nobody paid.
    std::optional<Map> collect(const std::vector<Account*>& payers, int unitsEach);
    Money awardTo(Account& winner);
    /// Everyone gets their own back, also those who have left.
    void refund();

private:
    struct Share {
        Account* account;
        int units;
    };

    Accounts& accounts_;
    Currency currency_;
    Money bet_;
    std::map<std::int64_t, Share> shares_;  ///< By account id.
    int deals_ = 0;
};

}  // namespace sandbox
