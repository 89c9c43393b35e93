/*
 * Reads the label's number once when the action starts, then writes a whole number between the two
 * ends on each update.
 */
#include "ui/actions/GMActionText.h"

#include "common/GMCommon.h"
#include "engine/scene/Label.h"
#include "ui/actions/Counting.h"

namespace vedo {

void GMActionText::start() {
    from_ = GMCommon::strToLong(dynamic_cast<engine::Label&>(target()).text());
}

void GMActionText::update(double t) {
    dynamic_cast<engine::Label&>(target()).setText(GMCommon::longToStr(countBetween(from_, to_, t)));
}

}  // namespace vedo
