#pragma once

#include <cstdint>
#include <string>

#include "net/Fields.h"

namespace vedo {

/// A player who may be invited, or the winner of a prize.
struct GMUserInviteData {
    std::string userName{};
    std::string displayName{};
    std::int64_t money = 0;

    static GMUserInviteData from(const Fields& user) {
        return {user.text("u"), user.text("dn"), user.int64("m")};
    }
};

}  // namespace vedo
