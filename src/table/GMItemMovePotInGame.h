#pragma once

#include <cstdint>

#include "engine/scene/Label.h"

namespace vedo {

/// The banner over the table when somebody hits the jackpot. Without the extension pack it is empty.
class GMItemMovePotInGame : public engine::Node {
public:
    GMItemMovePotInGame();

    /// Shows the amount, and removes the banner after that time.
    void setValues(std::int64_t amount, float seconds);

private:
    engine::Label* lblAmount = nullptr;
};

}  // namespace vedo
