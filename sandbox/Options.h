#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sandbox {

/// How the web-version check takes part in handing out the extension pack.
enum class WebGate {
    Unused,  ///< The configuration lets every device update without asking.
    Open,
    Closed,
};

/// What the configuration answer tells a starting client.
struct Switches {
    bool basicMode = false;  ///< No extension pack, hence no gold, shop, tournament or jackpot.
    bool forceUpdate = false;
    WebGate webGate = WebGate::Open;
    bool giftCodes = true;
    std::string topUpTabs = "1,1,1";  ///< Card, SMS, store.
};

/// The defaults suit a test: free ports, a fixed seed and date, and nothing happens unasked.
struct Options {
    /// Of the web service; the game servers take the next two if they can. 0 takes free ones.
    int port = 0;
    std::uint64_t seed = 1;
    std::int64_t startTime = 1'767'225'600'000;  ///< The clock's first reading, in ms since the epoch.
    std::filesystem::path assets{};              ///< The built assets, holding pack/ and sandbox/.
    std::string data{};                          ///< JSON to use in place of data/world.json.
    Switches switches{};
    /// Computer players come, go and play among themselves, and the jackpot creeps up.
    bool backgroundActivity = false;
    /// Computer players miss some chances, as people do. Flawless ones win before a person's third turn.
    bool casualComputers = false;
    bool recordRequests = true;
    /// Shows what would reach the player's phone: the one-time codes.
    std::function<void(const std::string& line)> console{};
};

}  // namespace sandbox
