/*
 * Moves a node to a fresh random offset on each update, around a resting place that is recorded at
 * the start and corrected along the way.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace vedo {

/// Jitters a node, and puts it back when it ends or is stopped.
class GMShake : public engine::Action {
public:
    GMShake(double seconds, engine::Vec2 strength) : Action(seconds), strength_(strength) {}
    static engine::Ref<GMShake> create(double seconds, float strengthX, float strengthY) {
        return engine::make<GMShake>(seconds, engine::Vec2{strengthX, strengthY});
    }
    static engine::Ref<GMShake> create(double seconds, float strength) {
        return create(seconds, strength, strength);
    }

    engine::Ref<GMShake> clone() const { return engine::make<GMShake>(duration(), strength_); }

protected:
    void start() override;
    void update(double t) override;
    void stop() override;

private:
    static float fgRangeRand(float low, float high);

    // Other movement of the node is kept: with rest 100 and offset 5, a node found at 108 moves
    // the rest to 103.
    void displace(engine::Vec2 offset);

    engine::Vec2 strength_;
    engine::Vec2 rest_;
    engine::Vec2 offset_;
};

}  // namespace vedo
