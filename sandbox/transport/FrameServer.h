#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sandbox/transport/Link.h"

namespace sandbox {

/// Length-prefixed frames over TCP, on a loopback port and a thread of its own.
class FrameServer {
public:
    /// Called on that thread.
    struct Handlers {
        std::function<void(std::shared_ptr<Link>)> opened;
        std::function<void(Link&, const std::string& payload)> received;
        std::function<void(Link&)> closed;
    };

    /// Takes a free port when that one is 0 or not to be had.
    explicit FrameServer(int wantedPort);
    /// The links must have been let go of by then.
    ~FrameServer();

    int port() const;
    void start(Handlers handlers);
    /// No handler is called after this.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
