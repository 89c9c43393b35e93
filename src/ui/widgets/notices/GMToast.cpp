#include "ui/widgets/notices/GMToast.h"

#include <algorithm>

#include "common/GMCommon.h"
#include "ui/Layout.h"

namespace vedo {

GMToast::GMToast() {
    setCascadesOpacity(true);
    frame_ = addSprite(this, {kKeyRes, "toast.png"}, {});
    frame_->setNineSlice();
    frame_->setOpacity(230);
    label_ = addLabel(this, "", {.size = 34, .color = {255, 237, 154}, .align = engine::Align::Centre}, {});
    setScale(0.2F);
    setOpacity(0);
}

void GMToast::show(const std::string& message, float seconds) {
    label_->setWrapWidth(maxWidth_);
    label_->setText(message);
    frame_->setSize(label_->size() + Size{60, 30});
    run(act::sequence(act::together(act::scaleTo(kEntranceSeconds, GMCommon::getScaleSmoothly(1)),
                                    act::fadeIn(kEntranceSeconds)),
                      act::delay(std::clamp(seconds, 1.F, 10.F)), act::removeSelf()));
}

}  // namespace vedo
