#pragma once

#include <string>

namespace sandbox {

/// One connection to a game server. Neither call blocks.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(const std::string& payload) = 0;
    /// After what has been sent is out.
    virtual void close() = 0;
};

}  // namespace sandbox
