#pragma once

#include <string>
#include <vector>

namespace vedo {

/// One game server.
struct GMServerConfigData {
    std::string host{};
    int tcpPort = 0;
    int id = 0;
};

/// Where the services are and what they offer. `webHost` and the client's version come from the
/// host configuration file, the rest from the web service's answer to the loading scene.
struct GMServerConfig {
    std::string webHost;
    /// The country code; empty until a configuration has arrived.
    std::string locate;
    int versionCode = 0;
    bool updateFlag2 = false;
    bool forceUpdate = false;
    bool giftCodeEnabled = false;
    /// Whether the card, SMS and store tabs are offered, as in "1,0,1".
    std::string topupTabs;
    bool ob = false;
    std::string fanpage;
    std::string updateUrl;
    std::string iapService;  ///< Payments.
    std::string idService;   ///< Accounts.
    std::string saService;   ///< Content.
    std::string caService;   ///< The web-version check.
    std::string hotline;
    std::string versionName;
    std::vector<GMServerConfigData> servers;
};

}  // namespace vedo
