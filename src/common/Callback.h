#pragma once

#include <functional>

namespace vedo {

using Callback = std::function<void()>;

}  // namespace vedo
