/*
 * Issues, checks and revokes the tokens of the web interface. Two maps lead from a token to its
 * account and a third, held_, from an account to its tokens, so a change to either of the first
 * has to be matched in the third. A login replaces everything the account held, while a refresh
 * only adds an access token.
 */
#include "sandbox/web/Tokens.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

constexpr Millis kAccessLife = 30min;

/// A token names the moment it expires, so that one forgotten since still reads as expired: that is what
/// makes a client ask for a fresh one. Only a remembered token lets anyone in.
std::optional<Millis> expiryNamedBy(const std::string& accessToken) {
    const std::size_t dot = accessToken.rfind('.');
    const auto named = dot == std::string::npos ? std::nullopt : parseInteger(accessToken.substr(dot + 1));
    return named ? std::optional(Millis(*named)) : std::nullopt;
}

}  // namespace

Tokens::Pair Tokens::grant(Account& account) {
    // Has to come first, or it would erase the new tokens as well.
    revoke(account);
    Pair pair{issueAccess(account), random_.token()};
    refresh_.emplace(pair.refresh, &account);
    held_[&account].refresh = pair.refresh;
    return pair;
}

std::string Tokens::issueAccess(Account& account) {
    const Millis expires = clock_.now() + kAccessLife;
    std::string token = fmt::format("{}.{}", random_.token(), expires.count());
    Grant& grant = access_.try_emplace(token, account, clock_).first->second;
    held_[&account].access.insert(token);
    // The callback runs after this function has returned, so it keeps its own copy of the token.
    // The account is held by reference and has to outlive the timer.
    grant.expiry.start(kAccessLife, [this, token, &account] {
        held_[&account].access.erase(token);
        access_.erase(token);
    });
    return token;
}

Status Tokens::authorise(const std::string& accessToken, Call& call) const {
    const auto found = access_.find(accessToken);
    if (found != access_.end()) {
        call.caller = found->second.account;
        return Status::Ok;
    }
    const auto expiry = expiryNamedBy(accessToken);
    // A token revoked early still names a future moment and so reads as unauthorised, not as
    // expired.
    return expiry && *expiry <= clock_.now() ? Status::TokenExpired : Status::Unauthorised;
}

Value Tokens::refresh(const Call& call) {
    const auto found = refresh_.find(call["refreshToken"]);
    if (found == refresh_.end()) {
        return failure(Status::Unauthorised, "Phiên đăng nhập đã hết hạn. Bạn hãy đăng nhập lại.");
    }
    return success(Map{{"accessToken", issueAccess(*found->second)}});
}

void Tokens::revoke(const Account& account) {
    const auto found = held_.find(&account);
    if (found == held_.end()) {
        return;
    }
    for (const std::string& token : found->second.access) {
        access_.erase(token);
    }
    refresh_.erase(found->second.refresh);
    held_.erase(found);
}

}  // namespace sandbox
