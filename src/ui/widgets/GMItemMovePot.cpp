/*
 * Shows an amount on a draggable bubble with a pulsing glow. The amount is static, so it outlives
 * the bubble and is shared by all of them.
 */
#include "ui/widgets/GMItemMovePot.h"

#include "common/GMCommon.h"
#include "ui/Layout.h"
#include "ui/actions/GMActionTextMoney.h"

namespace vedo {

GMItemMovePot::GMItemMovePot() {
    amount_ =
        addLabel(this, "", {.font = kFontSystem3Bold, .size = 18, .color = engine::kYellow, .fitWidth = 100},
                 {54.83, 9.88});
    auto* glow = addSprite(this, {kKeyGameData, "d_light_point_small.png"}, {54.2, 62.41}, -1);
    glow->run(act::forever(act::sequence(act::scaleTo(1.5, 1.5F), act::scaleTo(1.5, 1))));
    amount_->setText(GMCommon::addDot(currentMoney));
}

void GMItemMovePot::setValue(std::int64_t amount) {
    // Stops a count that is still running, which would otherwise write to the label alongside the
    // new one.
    amount_->stopActions();
    // Stores the new amount and yields the old one. From 500 to 800 the label counts; from 0 the
    // new amount appears at once.
    if (const std::int64_t shown = std::exchange(currentMoney, amount); shown != 0) {
        amount_->run(GMActionTextMoney::create(1, shown, amount, false));
    } else {
        amount_->setText(GMCommon::addDot(amount));
    }
}

}  // namespace vedo
