/*
 * Writes the interpolated amount on each update; there is no `start` here, as both ends are given
 * when the action is made.
 */
#include "ui/actions/GMActionTextMoney.h"

#include "common/GMCommon.h"
#include "engine/scene/Label.h"
#include "ui/actions/Counting.h"

namespace vedo {

void GMActionTextMoney::update(double t) {
    const std::int64_t amount = countBetween(from_, to_, t);
    dynamic_cast<engine::Label&>(target()).setText(compact_ ? GMCommon::convertMoney(amount)
                                                            : GMCommon::addDot(amount));
}

}  // namespace vedo
