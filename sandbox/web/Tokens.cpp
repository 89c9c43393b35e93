#include "sandbox/web/Tokens.h"

namespace sandbox {
namespace {

constexpr Millis kAccessLife = 30min;

}  // namespace

std::string Tokens::issueAccess(Account& account) {
    return access_.emplace(random_.token(), Grant{&account, clock_.now() + kAccessLife}).first->first;
}

std::string Tokens::issueRefresh(Account& account) {
    return refresh_.emplace(random_.token(), &account).first->first;
}

Status Tokens::authorise(const std::string& accessToken, Call& call) const {
    const auto found = access_.find(accessToken);
    if (found == access_.end()) {
        return Status::Unauthorised;
    }
    if (clock_.now() >= found->second.expires) {
        return Status::TokenExpired;
    }
    call.caller = found->second.account;
    return Status::Ok;
}

Value Tokens::refresh(const Call& call) {
    const auto found = refresh_.find(call["refreshToken"]);
    if (found == refresh_.end()) {
        return failure(Status::Unauthorised, "Phiên đăng nhập đã hết hạn. Bạn hãy đăng nhập lại.");
    }
    return success(Map{{"accessToken", issueAccess(*found->second)}});
}

void Tokens::revoke(const Account& account) {
    std::erase_if(access_, [&](const auto& entry) { return entry.second.account == &account; });
    std::erase_if(refresh_, [&](const auto& entry) { return entry.second == &account; });
}

}  // namespace sandbox
