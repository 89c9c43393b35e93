#pragma once

#include <optional>
#include <string>

#include "common/GMServerConfig.h"

namespace vedo {

/// What the configuration says about the extension pack.
struct PackOffer {
    /// Whether only a device that came by a deep link, or that the service admits, may take it.
    std::optional<bool> useDeeplink{};
    /// "version"."pt": any text offers the pack, and "<gift code>#<top-up tabs>" also sets those two.
    std::optional<std::string> pt{};
};

/// Stores the answer to the configuration request. What the answer lacks keeps its earlier value.
PackOffer readConfiguration(const std::string& body, GMServerConfig& config);

}  // namespace vedo
