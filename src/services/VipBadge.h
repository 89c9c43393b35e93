#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "ui/widgets/GMButtonFrame.h"

namespace vedo {

class GMAvatarCircles;

/// The default portrait within the ring of a VIP level, with that level's title.
class VipBadge : public GMButtonFrame {
public:
    explicit VipBadge(std::int64_t vip = 0);

    /// A level outside 0 to 5 counts as 0, which has no title.
    void setLevel(std::int64_t vip);
    GMAvatarCircles* portrait() const { return portrait_; }

private:
    engine::Sprite* title_;
    GMAvatarCircles* portrait_ = nullptr;
};

}  // namespace vedo
