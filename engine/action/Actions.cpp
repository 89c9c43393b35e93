/*
 * Builds the ready-made steps that work on a node directly. Most go through tween: its prepare
 * function runs in start and reads what the node has then, and the function it returns is called
 * with the elapsed fraction at each update. Instant effects last 0 seconds and do their work in
 * complete. Animation changes a sprite's frames by the same fraction and can put the first one
 * back in stop.
 */
#include "engine/action/Actions.h"

#include <cmath>
#include <optional>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// `prepare(node)` looks at the node when the action starts and returns the function of t that moves it.
template <class Prepare>
class Tween final : public Action {
public:
    Tween(double seconds, Prepare prepare) : Action(seconds), prepare_(std::move(prepare)) {}

private:
    // Preparing at each start lets the same action run again from wherever the node is by then.
    // The new function replaces the old one together with any state it kept, such as the part that
    // moveBy has done.
    void start() override { apply_.emplace(prepare_(target())); }
    void update(double t) override { (*apply_)(static_cast<float>(t)); }

    // Must live as long as apply_, which may refer to what is captured here, as the points in
    // splineThrough are.
    Prepare prepare_;
    std::optional<std::invoke_result_t<Prepare&, Node&>> apply_;
};

template <class Prepare>
Step tween(double seconds, Prepare prepare) {
    return make<Tween<Prepare>>(seconds, std::move(prepare));
}

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

private:
    // A seek does nothing, so the effect runs once, when finish calls complete.
    void update(double) override {}
    void complete() override { effect_(target()); }

    std::function<void(Node&)> effect_;
};

class Animation final : public Action {
public:
    // The base is initialized before the members, so the frames are counted before they are moved
    // away.
    Animation(std::vector<Ref<SpriteFrame>> frames, double secondsEach, bool restore)
        : Action(secondsEach * static_cast<double>(frames.size())),
          frames_(std::move(frames)),
          restore_(restore) {}

private:
    void start() override {
        // Null on a node that is no Sprite; the action then only takes up its time.
        sprite_ = dynamic_cast<Sprite*>(&target());
        original_ = sprite_ ? sprite_->frame() : nullptr;
    }
    void update(double t) override {
        if (sprite_ && !frames_.empty()) {
            const auto count = static_cast<double>(frames_.size());
            // Each frame gets an equal share of the time: with 4 frames, t = 0.5 shows index 2. At
            // t = 1 the product is 4, which the clamp holds at 3, the last frame.
            sprite_->setFrame(frames_[static_cast<std::size_t>(std::clamp(t * count, 0.0, count - 1))]);
        }
    }
    void stop() override {
        if (sprite_ && restore_) {
            sprite_->setFrame(original_);
        }
    }

    std::vector<Ref<SpriteFrame>> frames_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> original_;
};

// Gives `from` at 0 and `to` at 1, and goes beyond them when an easing does.
float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

Vec2 cubicBezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(last);
    const int segment = static_cast<int>(along);
    // Beyond either end the end point is repeated, so the first and last stretches need no extra
    // neighbours.
    const auto at = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
    // Each stretch of a cardinal spline is the Bezier curve whose handles are a third of its tangents.
    const float handle = (1 - tension) / 6;
    // Tension 0 makes each handle a sixth of the line between the point's two neighbours; tension
    // 1 makes it zero, which leaves straight lines.
    return cubicBezier(at(0), at(0) + (at(1) - at(-1)) * handle, at(1) - (at(2) - at(0)) * handle, at(1),
                       along - static_cast<float>(segment));
}

}  // namespace

Step delay(double seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Step call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so a step without a callback does nothing
        // instead.
        if (callback) {
            callback();
        }
    });
}

Step after(double seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Step show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Step hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Step place(Vec2 position) {
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Step removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Step moveTo(double seconds, Vec2 position) {
    // The returned function holds the node by reference, as the others here do. That relies on
    // Action calling update only while isRunning.
    return tween(seconds, [position](Node& node) {
        return
            [&node, from = node.position(), position](float t) { node.setPosition(lerp(from, position, t)); };
    });
}

Step moveBy(double seconds, Vec2 step) {
    // Adds only the part gained since the last update, so other movement of the node in the
    // meantime is kept. For a step of 100 with t at 0.25, 0.5 and 1, it adds 25, 25 and 50.
    return tween(seconds, [step](Node& node) {
        return [&node, step, done = 0.0F](float t) mutable {
            node.setPosition(node.position() + step * (t - std::exchange(done, t)));
        };
    });
}

Step bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // The control points are positions in the same space as the end, not offsets from the start.
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(cubicBezier(from, firstControl, secondControl, end, t));
        };
    });
}

Step splineThrough(double seconds, std::vector<Vec2> points, float tension) {
    // pointOnSpline would index an empty list, so without points the step just waits for its time.
    if (points.empty()) {
        return delay(seconds);
    }
    return tween(seconds, [points = std::move(points), tension](Node& node) {
        // Refers to the copy in the prepare function, which the action keeps, so the points are
        // not copied at each start.
        return [&node, &points, tension](float t) { node.setPosition(pointOnSpline(points, tension, t)); };
    });
}

Step scaleTo(double seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Step scaleTo(double seconds, Vec2 scale) {
    return tween(seconds, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) { node.setScale(lerp(from, scale, t)); };
    });
}

Step rotateTo(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Half a turn could go either way; it goes the way that the two numbers point.
        float turn = std::fmod(degrees - std::fmod(node.rotation(), 360.0F), 360.0F);
        // From 350 to 10, the turn is first -340 and becomes 20, so the node goes on through 360.
        // A turn of exactly 180 stays as it is.
        if (std::abs(turn) > 180) {
            turn -= std::copysign(360.0F, turn);
        }
        // Counted back from the goal: in that example it starts at -10, the same angle as 350, and
        // ends at exactly 10, so full turns do not pile up.
        return [&node, turn, degrees](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Step rotateBy(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Unlike rotateTo, nothing is wrapped: 720 makes two full turns.
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Step flip(double seconds, float fromDegrees, float toDegrees) {
    return tween(seconds, [=](Node& node) {
        // The node's present yaw is not read, so it jumps to fromDegrees at the first update.
        return [=, &node](float t) { node.setYaw(mix(fromDegrees, toDegrees, t)); };
    });
}

Step fadeTo(double seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) {
        // The clamp keeps an easing from leaving the range of a byte: from 0 to 250, t = 1.2 would
        // give 300, which wraps to 44.
        return [&node, from = node.opacity(), opacity](float t) {
            node.setOpacity(
                static_cast<std::uint8_t>(std::lround(mix(from, opacity, std::clamp(t, 0.0F, 1.0F)))));
        };
    });
}

Step fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Step fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Step progressTo(double seconds, float percent) {
    return tween(seconds, [percent](Node& node) {
        // On any other node the pointer is null and the step only takes up its time.
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        return [timer, from = timer ? timer->percent() : 0.0F, percent](float t) {
            if (timer) {
                timer->setPercent(mix(from, percent, t));
            }
        };
    });
}

Step animate(std::vector<Ref<SpriteFrame>> frames, double secondsEach, bool restore) {
    return make<Animation>(std::move(frames), secondsEach, restore);
}

}  // namespace engine::act
