/*
 * Picks the ring and title pictures for a VIP level and stacks them around a portrait, which lies
 * below the ring while the title lies above it.
 */
#include "services/VipBadge.h"

#include <fmt/format.h>

#include "ui/Layout.h"
#include "ui/widgets/GMAvatarCircles.h"

namespace vedo {
namespace {

constexpr std::uint32_t kHighestLevel = 5;

}  // namespace

VipBadge::VipBadge(std::int64_t vip) : title_(addSprite(this, {}, {}, 1)) {
    setName("avatar");
    setLevel(vip);
    portrait_ = addAt(engine::make<GMAvatarCircles>(), size().centre(), -1);
}

void VipBadge::setLevel(std::int64_t vip) {
    const auto sent = static_cast<std::uint32_t>(vip);
    // The unsigned cast turns -1 into 4294967295, so one comparison rejects both negative levels
    // and those just above 5.
    const std::uint32_t level = sent <= kHighestLevel ? sent : 0;
    const std::string ring = fmt::format("res_vip{}.png", level);
    setArt({kKeyRes, ring, ring});
    title_->setPosition(size().centre());
    title_->setVisible(level > 0);
    if (level > 0) {
        title_->setFrame(frameOf({kKeyRes, fmt::format("res_text_vip{}.png", level)}));
    }
}

}  // namespace vedo
