#pragma once

#include <memory>

#include "sandbox/accounts/Account.h"
#include "sandbox/accounts/Protocol.h"
#include "sandbox/base/Clock.h"
#include "sandbox/transport/Link.h"

namespace sandbox {

/// A link to one of the game servers: numbers its messages, and remembers who uses it for what.
class Session {
public:
    Session(std::shared_ptr<Link> link, int server) : serverId(server), link_(std::move(link)) {}

    void send(int messageType, List values);
    void sendEvent(int command, Map fields);
    void sendBytes(const std::string& payload);
    void skipSequenceNumber() { ++sequence_; }
    Link& link() const { return *link_; }

    const int serverId;
    Account* account = nullptr;  ///< Set by the login.
    bool inLobby = false;
    bool followsJackpot = true;
    bool silent = false;
    std::uint64_t framesHandled = 0, framesSent = 0;
    /// Runs from the opening until the login.
    std::optional<Timer> loginDeadline;

private:
    std::shared_ptr<Link> link_;
    int sequence_ = 0;
};

}  // namespace sandbox
