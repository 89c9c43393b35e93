#pragma once

#include <vector>

#include "engine/gfx/DrawList.h"

namespace engine {

/// A few areas outside which the two frames look the same; none when they are alike.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);

}  // namespace engine
