#pragma once

#include <map>

#include "sandbox/accounts/Account.h"

namespace sandbox {

/// The "status" of a web answer.
enum class Status {
    Ok = 0,
    Invalid = 1,  ///< A parameter is missing, malformed or names nothing.
    Taken = 2,    ///< Already used, or somebody else's.
    Denied = 3,   ///< The password, code or account's state does not allow it.
    TooPoor = 4,
    Unauthorised = 401,
    UnknownCommand = 404,
    TokenExpired = 500,
};

/// One web command as its handler sees it.
struct Call {
    Value parameters;           ///< The query, or the JSON body of a POST.
    Account* caller = nullptr;  ///< Set for every command that needs a login.

    const std::string& operator[](std::string_view name) const { return parameters[name].text(); }
    std::int64_t number(std::string_view name) const { return parseInteger((*this)[name]).value_or(0); }
};

inline Value success(Value data = Map()) {
    return Map{{"status", static_cast<int>(Status::Ok)}, {"data", std::move(data)}};
}

inline Value successSaying(std::string message) {
    return success(Map{{"message", std::move(message)}});
}

inline Value failure(Status status, std::string message) {
    return Map{{"status", static_cast<int>(status)}, {"data", Map{{"message", std::move(message)}}}};
}

}  // namespace sandbox
