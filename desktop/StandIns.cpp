#include "desktop/StandIns.h"

#include <fmt/format.h>

#include <random>

#include "desktop/FacebookStandIn.h"
#include "desktop/PhoneStandIn.h"
#include "desktop/StoreStandIn.h"
#include "engine/io/Settings.h"
#include "engine/platform/Plugins.h"

namespace desktop {

void installStandIns() {
    // Push needs none: without a plug-in the engine's does nothing.
    engine::plugins::install(std::make_unique<PhoneStandIn>());
    engine::plugins::install(std::make_unique<FacebookStandIn>());
    engine::plugins::install(std::make_unique<StoreStandIn>());
}

StandInScript& standInScript() {
    static StandInScript script;
    return script;
}

std::string deviceId() {
    constexpr auto kKey = "desktopDeviceId";
    // An empty setting counts as no id yet; once stored, the same id comes back on each call.
    if (engine::settings::getString(kKey).empty()) {
        engine::settings::setString(kKey, randomId());
    }
    return engine::settings::getString(kKey);
}

std::string randomId() {
    std::random_device random;
    // Four numbers of eight digits each. The zero padding keeps the length at 32 even when a
    // number is small: 255 becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace desktop
