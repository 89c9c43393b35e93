/*
 * Works out an account's unread count and its map of figures from its fields, and passes events on
 * to its session.
 */
#include "sandbox/accounts/Account.h"

#include <algorithm>

#include "sandbox/accounts/Session.h"

namespace sandbox {

int Account::unreadMail() const {
    return static_cast<int>(
        std::count_if(mail.begin(), mail.end(), [](const Mail& each) { return !each.read; }));
}

Map Account::figures() const {
    return {{"gold", gold},      {"chip", chip},    {"vip", vip},         {"vipPoint", vipPoints},
            {"exp", experience}, {"winTime", wins}, {"looseTime", losses}};
}

void Account::tell(int command, Map fields) const {
    // Without a session the event is dropped, not kept for later.
    if (session) {
        session->sendEvent(command, std::move(fields));
    }
}

}  // namespace sandbox
