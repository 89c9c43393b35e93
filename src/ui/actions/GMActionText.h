/*
 * An action that takes its starting number from the label itself, so only the duration and the
 * final number are given.
 */
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace vedo {

/// Counts the number that a label shows to another.
class GMActionText : public engine::Action {
public:
    GMActionText(double seconds, std::int64_t to) : Action(seconds), to_(to) {}
    static engine::Ref<GMActionText> create(double seconds, std::int64_t to) {
        return engine::make<GMActionText>(seconds, to);
    }

    engine::Ref<GMActionText> clone() const { return create(duration(), to_); }
    // Before `start` has read the label `from_` is 0, so a reverse made that early counts to 0.
    engine::Ref<GMActionText> reverse() const { return create(duration(), from_); }

protected:
    void start() override;
    void update(double t) override;

private:
    std::int64_t from_ = 0;
    std::int64_t to_;
};

}  // namespace vedo
