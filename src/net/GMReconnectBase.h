#pragma once

#include "common/Singleton.h"

namespace vedo {

/// Decides what follows when the link comes up, fails to, or is lost. It never connects by itself:
/// the running screen knows where to reconnect and what to resume.
class GMReconnectBase : public Singleton<GMReconnectBase> {
public:
    /// The link is up: logs in and forgets earlier failures.
    void connectSuccess();
    /// A connect failed: retries twice in a row, then gives up.
    void reconnectToServerIpv4Ipv6();
    /// The link is lost or no longer trusted: closes it and retries three times in a row, then gives up.
    void reconnectToServer();

private:
    int reconnects_ = 0;
    int failedConnects_ = 0;
};

}  // namespace vedo
