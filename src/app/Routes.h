#pragma once

namespace vedo {

/// Tells the router which class each screen is.
void registerRoutes();

}  // namespace vedo
