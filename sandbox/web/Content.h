#pragma once

#include "sandbox/accounts/Accounts.h"
#include "sandbox/web/Call.h"

namespace sandbox {

/// The content service: mail, news, ranking and the history of a balance.
class Content {
public:
    Content(const Value& data, const Clock& clock, Accounts& accounts);

    Value fetchInbox(const Call& call);
    Value readMessage(const Call& call);
    Value deleteMessage(const Call& call);
    Value news(const Call& call);
    Value ranking(const Call& call);
    Value history(const Call& call);

private:
    Map richest(Currency currency) const;

    const Clock& clock_;
    Accounts& accounts_;
    List news_;
};

}  // namespace sandbox
