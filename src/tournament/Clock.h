#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Label.h"

namespace vedo {

/// "hh:mm:ss", with as many digits of hours as it takes.
std::string convertTimeGDau(std::int64_t seconds);

/// Counts down in `label`, in the place of whatever ran there, and hides it at zero. `onTick` hears every
/// value from `seconds` on, including the one that ends the count.
void runCountdown(engine::Label* label, std::int64_t seconds, std::function<void(std::int64_t)> onTick = {});

}  // namespace vedo
