#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A change to a node over time. Subclasses override the protected hooks; the ready-made actions are
/// in Actions.h. One action runs on one node at a time, and may be run again once it has ended.
class Action : public Object {
public:
    /// A negative or NaN duration counts as 0.
    explicit Action(double seconds) : duration_(seconds > 0 ? seconds : 0) {}

    double duration() const { return duration_; }
    bool isRunning() const { return target_.get() != nullptr; }

    // How a node, or an action made of others, drives this one.
    void begin(Node& target);
    void seek(double seconds);
    void finish();
    void cancel();

protected:
    Node& target() const { return *target_.get(); }
    /// Changes when the action is stopped or begun anew, which any callback within it may do.
    unsigned epoch() const { return epoch_; }

    virtual void start() {}
    /// `t` is the elapsed fraction: exactly 1 at the last step, and beyond 0 to 1 only under an easing.
    virtual void update(double t) = 0;
    /// Runs once, whether the action reached its end or was stopped.
    virtual void stop() {}
    /// The last step.
    virtual void complete() { update(1); }
    /// Any other step.
    virtual void advanceTo(double seconds) { update(duration_ > 0 ? seconds / duration_ : 1); }

private:
    double duration_;
    Weak<Node> target_;
    unsigned epoch_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
