#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/Controls.h"
#include "sandbox/Options.h"

namespace sandbox {

/// A frame counts as handled once everything it causes at once counts as sent. So nothing is in
/// flight when the client and the sandbox agree on the open links and on each link's two counts.
struct Traffic {
    struct Link {
        int serverId = 0;
        std::uint64_t framesHandled = 0;
        std::uint64_t framesSent = 0;
    };
    std::vector<Link> openLinks;      ///< Oldest first. A link the sandbox closes is gone at once.
    std::uint64_t linksAccepted = 0;  ///< Since the start, by both game servers.
    int webRequestsHeld = 0;          ///< Parked by Controls::holdNext; not in flight.
};

/// Throws std::runtime_error, saying what is wrong, unless a sandbox can start from that data. Empty
/// stands for the built-in data, as in `Options`.
void checkData(const std::string& json);

/// A local web service and two game servers on loopback ports, served by threads of their own.
/// Time stands still between calls of advance(). Every member may be called from any thread.
class Sandbox {
public:
    /// Listens on return. Throws std::runtime_error when the port is taken or checkData() refuses the data.
    explicit Sandbox(Options options = {});
    ~Sandbox();

    /// "http://127.0.0.1:<port>", the client's "http_host".
    std::string webHost() const;
    int webPort() const;
    /// Of game server 1 or 2.
    int gamePort(int serverId) const;

    /// Moves the clock on and fires the timers that fall due, in order, before it returns.
    void advance(std::chrono::milliseconds time);
    Traffic traffic() const;
    Controls controls();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
