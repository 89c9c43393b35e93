/*
 * Supplies the four seat layouts for the current screen and the spacing of a discard column. The
 * fixed anchors are first moved clear of a notch and then divided by the layout's scale, so the
 * inset is scaled along with them.
 */
#include "chan/seat/SeatLayout.h"

#include "common/GMCommon.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr std::size_t kOwnLimit = kMaxDisplayCardTri;
// Two steps fewer than the own seat: 5 instead of 7.
constexpr std::size_t kOtherLimit = kMaxDisplayCardTri - 2;

constexpr std::array<SeatLayout, 4> kLayouts{{
    {{{-611, -226}, false, 400}, {{290, -205}, false, 500}, {0, 10}, 0, kOwnLimit},
    {{{605.98, 173.06}, true, 200}, {{466.01, -35}, true, 300}, {-20, 0}, -90, kOtherLimit},
    {{{98, 274}, false, 0}, {{-101, 251}, true, 100}, {0, -20}, 180, kOtherLimit},
    {{{-610.59, 173.06}, false, 200}, {{-468.24, -35}, false, 300}, {20, 0}, 90, kOtherLimit},
}};

}  // namespace

std::array<SeatLayout, 4> SeatLayout::forScreen() {
    auto layouts = kLayouts;
    if (const float inset = notchInset(); inset > 0) {
        // The names rely on the order of kLayouts. The top seat and the own column keep their
        // anchors.
        auto& [own, right, top, left] = layouts;
        own.eaten.anchor.x += inset;
        left.eaten.anchor.x += inset;
        left.column.anchor.x += inset;
        right.eaten.anchor.x -= inset;
        right.column.anchor.x -= inset;
    }
    const engine::Vec2 scale = GMCommon::getScaleSmoothly(1);
    for (SeatLayout& layout : layouts) {
        for (Strip* strip : {&layout.eaten, &layout.column}) {
            strip->anchor = {strip->anchor.x / scale.x, strip->anchor.y / scale.y};
        }
    }
    return layouts;
}

float SeatLayout::columnPlace(std::size_t i, std::size_t count) const {
    // With a limit of 5 and a count of 10, card 4 gets 4 * 5 / 10 = 2. A count of 0 is below the
    // limit and never becomes a divisor.
    return count < columnLimit ? static_cast<float>(i)
                               : static_cast<float>(i * columnLimit) / static_cast<float>(count);
}

}  // namespace vedo
