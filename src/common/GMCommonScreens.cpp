#include <algorithm>

#include "common/GMAudio.h"
#include "common/GMCommon.h"
#include "engine/action/Actions.h"
#include "engine/stage/Stage.h"
#include "net/RunningScreen.h"

namespace vedo {
namespace {

namespace act = engine::act;

constexpr float kDesignAspect = 1280.0F / 720;
constexpr float kPopupSmallScale = 0.5F;
constexpr float kPopupOvershoot = 1.2F;
constexpr int kClosingTag = 0xC105E;

}  // namespace

engine::Vec2 GMCommon::getScaleSmoothly(float scale) {
    const engine::Size frame = engine::stage().frameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        return {scale, scale};
    }
    const float stretch = frame.width / frame.height / kDesignAspect;
    return stretch > 1 ? engine::Vec2(scale / stretch, scale) : engine::Vec2(scale, scale * stretch);
}

void GMCommon::autoScaleNode(engine::Node* node) {
    if (node) {
        const engine::Vec2 correction = getScaleSmoothly(1);
        node->setScale({node->scale().x * correction.x, node->scale().y * correction.y});
    }
}

void GMCommon::createActionShowPopup(engine::Node* node, float seconds) {
    // A popup opened again while it is still closing would otherwise be hidden when that ends.
    node->stopActions(kClosingTag);
    node->setCascadesOpacity(true);
    node->setScale(getScaleSmoothly(kPopupSmallScale));
    node->setOpacity(0);
    node->setVisible(true);
    node->run(act::together(act::sequence(act::scaleTo(0.6 * seconds, getScaleSmoothly(kPopupOvershoot)),
                                          act::scaleTo(0.4 * seconds, getScaleSmoothly(1))),
                            act::fadeIn(seconds)));
}

void GMCommon::createActionHiddenPopup(engine::Node* node, float seconds) {
    node->stopActions();
    node->setCascadesOpacity(true);
    node->run(act::sequence(act::together(act::scaleTo(seconds, kPopupSmallScale), act::fadeOut(seconds)),
                            act::hide()),
              kClosingTag);
}

void GMCommon::replaceScene(engine::Scene* oldScene, engine::Ref<engine::Scene> newScene) {
    if (!oldScene || !newScene) {
        return;
    }
    if (auto* screen = dynamic_cast<RunningScreen*>(oldScene)) {
        screen->shadow_appearanceExtend();
    }
    GMAudio::getInstance().repaceScene();
    oldScene->setUpdating(false);
    engine::stage().replaceScene(std::move(newScene));
}

float GMCommon::smoothlyMoveTime(engine::Vec2 from, engine::Vec2 to, float seconds) {
    return std::max(0.1F, seconds * std::min(getDistance(from, to), 320.0F) / 10);
}

engine::Rect GMCommon::getRect(const engine::Node* node) {
    return {node->position() - node->size().centre(), node->size()};
}

}  // namespace vedo
