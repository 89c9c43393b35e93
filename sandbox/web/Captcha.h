#pragma once

#include <string>

#include "sandbox/base/Random.h"

namespace sandbox {

/// A PNG of these decimal digits, written askew with a brush on paper and scribbled over.
std::string drawCaptcha(const std::string& digits, Random& random);

}  // namespace sandbox
