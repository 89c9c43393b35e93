#pragma once

#include <cstdint>

#include "engine/scene/Label.h"
#include "ui/widgets/GMItemMoveFrame.h"

namespace vedo {

/// The floating bubble that shows the jackpot.
class GMItemMovePot : public GMItemMoveFrame {
public:
    /// The last amount shown, with which the next scene's bubble starts.
    static inline std::int64_t currentMoney = 0;

    GMItemMovePot();
    static engine::Ref<GMItemMovePot> create() { return engine::make<GMItemMovePot>(); }

    /// Counts up or down to `amount`.
    void setValue(std::int64_t amount);

private:
    engine::Label* amount_ = nullptr;
};

}  // namespace vedo
