/*
 * Forwards the back key and touches to a scene's own hooks, through listeners that hold a bare
 * pointer to it.
 */
#include "ui/GMSupport.h"

#include "engine/stage/Stage.h"
#include "ui/GMBaseScene.h"

namespace vedo {

void GMSupport::setKeyDispatcherBackButton(GMBaseScene* scene) {
    scene->setKeyListener([scene](const engine::KeyEvent& event) {
        // Acts on release, so holding the key down does not go back.
        if (event.key == engine::Key::Back && !event.pressed) {
            scene->onBackButtonKey();
        }
    });
}

void GMSupport::setTouchOneByOne(GMBaseScene* scene) {
    scene->setTouchListener({.began = std::bind_front(&GMBaseScene::onTouchBegan, scene),
                             .moved = std::bind_front(&GMBaseScene::onTouchMoved, scene),
                             .ended = std::bind_front(&GMBaseScene::onTouchEnded, scene),
                             .swallows = false});
}

GMBaseScene* GMSupport::getCurrentScene() {
    // Also null when the running screen is not a GMBaseScene.
    return dynamic_cast<GMBaseScene*>(RunningScreen::current());
}

}  // namespace vedo
