#pragma once

#include <set>

#include "sandbox/base/Random.h"
#include "sandbox/web/Call.h"

namespace sandbox {

/// Access tokens, which expire, and the refresh tokens that replace them. Only live ones are kept.
class Tokens {
public:
    Tokens(Clock& clock, std::uint64_t seed) : clock_(clock), random_(seed, "tokens") {}

    struct Pair {
        std::string access, refresh;
    };
    /// A login's. They replace those the account held before, as its game link replaces the last.
    Pair grant(Account& account);
    /// Sets the call's caller when the token is good.
    Status authorise(const std::string& accessToken, Call& call) const;
    Value refresh(const Call& call);

    void revoke(const Account& account);
    /// Of both kinds.
    std::size_t count() const { return access_.size() + refresh_.size(); }

private:
    struct Grant {
        Grant(Account& holder, Clock& clock) : account(&holder), expiry(clock) {}
        Account* account;
        Timer expiry;
    };
    /// What each account holds, so that a login need not search all.
    struct Held {
        std::string refresh;
        std::set<std::string> access;
    };

    std::string issueAccess(Account& account);

    Clock& clock_;
    Random random_;
    std::map<std::string, Grant> access_;
    std::map<std::string, Account*> refresh_;
    std::map<const Account*, Held> held_;
};

}  // namespace sandbox
