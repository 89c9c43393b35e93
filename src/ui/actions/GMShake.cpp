#include "ui/actions/GMShake.h"

#include <random>

#include "engine/scene/Node.h"

namespace vedo {

float GMShake::fgRangeRand(float low, float high) {
    static std::minstd_rand generator;
    return low + (high - low) * std::uniform_real_distribution<float>()(generator);
}

void GMShake::start() {
    rest_ = target().position();
    offset_ = {};
}

void GMShake::update(double /*t*/) {
    displace({fgRangeRand(-strength_.x, strength_.x), fgRangeRand(-strength_.y, strength_.y)});
}

void GMShake::stop() {
    displace({});
}

void GMShake::displace(engine::Vec2 offset) {
    // Only what something else moved shifts the resting place; rounding errors must not.
    rest_ += target().position() - (rest_ + offset_);
    offset_ = offset;
    target().setPosition(rest_ + offset_);
}

}  // namespace vedo
