#include "ui/widgets/notices/GMWaitNode.h"

#include "ui/Layout.h"

namespace vedo {

GMWaitNode::GMWaitNode() {
    setCascadesOpacity(true);
    picture_ = addSprite(this, {kKeyRes, "waiting.png"}, {});
    setVisible(false);
}

void GMWaitNode::startWait() {
    setVisible(true);
    picture_->stopActions();
    picture_->run(act::forever(act::rotateBy(2, 360)));
}

void GMWaitNode::stopWait() {
    setVisible(false);
    picture_->stopActions();
}

}  // namespace vedo
