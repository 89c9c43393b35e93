#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "ui/widgets/GMButtonFrame.h"

namespace vedo {

/// The ring around an avatar, with the title of the player's VIP level.
class VipBadge : public GMButtonFrame {
public:
    explicit VipBadge(std::int64_t vip = 0);

    /// A level outside 0 to 5 counts as 0, which has no title.
    void setLevel(std::int64_t vip);

private:
    engine::Sprite* title_;
};

}  // namespace vedo
