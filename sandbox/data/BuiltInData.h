#pragma once

#include <string_view>

namespace sandbox {

/// The text of data/world.json.
std::string_view builtInData();

}  // namespace sandbox
