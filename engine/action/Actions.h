#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class SpriteFrame;
}

/// `node->run(act::sequence(act::delay(2), act::call([this] { close(); })))`. Times are in seconds.
/// An action that goes "to" a value starts from what the node has when that action's turn comes.
namespace engine::act {

using Step = Ref<Action>;

Step delay(double seconds);
Step call(std::function<void()> callback);
/// A delay and then a call.
Step after(double seconds, std::function<void()> callback);
Step show();
Step hide();
Step place(Vec2 position);
Step removeSelf();

Step moveTo(double seconds, Vec2 position);
Step moveBy(double seconds, Vec2 step);
Step bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
/// A cardinal spline through all the points, the same time between each two.
Step splineThrough(double seconds, std::vector<Vec2> points, float tension = 0);
Step scaleTo(double seconds, float scale);
Step scaleTo(double seconds, Vec2 scale);
/// The shorter way round.
Step rotateTo(double seconds, float degrees);
Step rotateBy(double seconds, float degrees);
/// Turns the node about its vertical axis, as a card is flipped: see Node::setYaw.
Step flip(double seconds, float fromDegrees, float toDegrees);
Step fadeTo(double seconds, std::uint8_t opacity);
Step fadeIn(double seconds);
Step fadeOut(double seconds);

/// For a ProgressTimer.
Step progressTo(double seconds, float percent);
/// For a Sprite: shows the frames in turn, and with `restore` goes back to the frame it had.
Step animate(std::vector<Ref<SpriteFrame>> frames, double secondsEach, bool restore);

Step sequence(std::vector<Step> steps);
/// All at once; as long as the longest.
Step together(std::vector<Step> steps);
Step repeat(Step step, int times);
Step forever(Step step);

template <class... More>
Step sequence(Step first, More... more) {
    return sequence(std::vector<Step>{std::move(first), std::move(more)...});
}

template <class... More>
Step together(Step first, More... more) {
    return together(std::vector<Step>{std::move(first), std::move(more)...});
}

Step easeBackIn(Step step);
Step easeBackOut(Step step);
Step easeExponentialOut(Step step);

}  // namespace engine::act
