#pragma once

#include "engine/platform/JavaBridge.h"

namespace desktop {

/// Answers for the application's Java class. It has no advertising id, so no install report is sent.
class PhoneStandIn final : public engine::JavaBridge {
public:
    std::string callStatic(const engine::JavaMethod& method,
                           const std::vector<engine::JavaArgument>& arguments) override;
};

}  // namespace desktop
