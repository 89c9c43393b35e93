#pragma once

#include "sandbox/base/Random.h"
#include "sandbox/web/Call.h"

namespace sandbox {

/// Access tokens, which expire, and the refresh tokens that replace them.
class Tokens {
public:
    Tokens(const Clock& clock, std::uint64_t seed) : clock_(clock), random_(seed, "tokens") {}

    std::string issueAccess(Account& account);
    std::string issueRefresh(Account& account);
    /// Sets the call's caller when the token is good.
    Status authorise(const std::string& accessToken, Call& call) const;
    Value refresh(const Call& call);

    void revoke(const Account& account);

private:
    struct Grant {
        Account* account;
        Millis expires;
    };

    const Clock& clock_;
    Random random_;
    std::map<std::string, Grant> access_;
    std::map<std::string, Account*> refresh_;
};

}  // namespace sandbox
