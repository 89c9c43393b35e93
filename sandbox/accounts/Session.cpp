/*
 * Frames outgoing messages: an event's fields become a one-element list, send puts the sequence
 * number and type in front, and the packed bytes go to the link.
 */
#include "sandbox/accounts/Session.h"

#include "sandbox/base/Codec.h"

namespace sandbox {

void Session::send(int messageType, List values) {
    values.insert(values.begin(), {++sequence_, messageType});
    sendBytes(toMsgPack(std::move(values)));
}

void Session::sendEvent(int command, Map fields) {
    fields.insert(fields.begin(), {"cmd", command});
    List values;
    values.emplace_back(std::move(fields));
    send(type::kEvent, std::move(values));
}

void Session::sendBytes(const std::string& payload) {
    // A silent session drops the frame, although send has already used up its number.
    if (!silent) {
        ++framesSent;
        link_->send(payload);
    }
}

}  // namespace sandbox
