// A node's actions and timers. Whatever they call may stop or start others, or remove the node.

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round numbers that they are meant to reach.
constexpr double kTimeTolerance = 1e-6;

// Counted across all nodes. The first action gets 1, so the 0 that stepActions() starts from lies
// before every serial.
std::uint64_t actionsStarted = 0;

}  // namespace

// Shared, so that a timer dropped from the list by its own callback lives until stepTimers() is
// done with it; cancelled tells that walk to pass it over.
struct Node::Timer {
    std::string key;
    double interval = 0;
    std::function<void()> callback;
    double elapsed = 0;
    bool cancelled = false;
};

void Node::run(Ref<Action> action, int tag) {
    if (!action) {
        return;
    }
    // Running an action again moves it to the end under a new serial, without a call of cancel().
    std::erase_if(actions_, [&](const RunningAction& running) { return running.action == action; });
    actions_.push_back({action, tag, ++actionsStarted});
    action->begin(*this);
}

// The partition is stable because stepActions() needs the rest in order of serial. The stopped
// ones leave the list before the first cancel(), which may itself start or stop actions.
template <class Predicate>
void Node::stopActionsIf(Predicate predicate) {
    const auto first = std::stable_partition(actions_.begin(), actions_.end(), std::not_fn(predicate));
    const std::vector stopped(std::make_move_iterator(first), std::make_move_iterator(actions_.end()));
    actions_.erase(first, actions_.end());
    for (const auto& running : stopped) {
        running.action->cancel();
    }
}

void Node::stopActions() {
    stopActionsIf([](const RunningAction&) { return true; });
}

void Node::stopActions(int tag) {
    stopActionsIf([tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::schedule(std::string key, double interval, std::function<void()> callback) {
    // Must come before the key is moved into the new timer.
    unschedule(key);
    timers_.push_back(std::make_shared<Timer>(Timer{std::move(key), interval, std::move(callback)}));
}

void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](const auto& timer) {
        timer->cancelled = timer->key == key;
        return timer->cancelled;
    });
}

void Node::stopEverything() {
    stopActions();
    for (const auto& timer : std::exchange(timers_, {})) {
        timer->cancelled = true;
    }
    for (const auto& child : std::vector(children_)) {
        child->stopEverything();
    }
}

// Nodes are gathered parent before child. An idle node goes to ancestors only if the walk below it
// added something, which the growth of nodes shows.
void Node::collectActive(std::vector<Ref<Node>>& nodes, std::vector<Ref<Node>>& ancestors) {
    const std::size_t before = nodes.size();
    const bool active = updating_ || !actions_.empty() || !timers_.empty();
    if (active) {
        nodes.emplace_back(this);
    }
    for (const auto& child : children_) {
        child->collectActive(nodes, ancestors);
    }
    if (!active && nodes.size() > before) {
        ancestors.emplace_back(this);
    }
}

std::uint64_t Node::actionMark() {
    return actionsStarted;
}

// Steps each action at most once. Those started on the way have serials beyond startedBefore and
// wait: with a mark of 7, an action 8 started by the finish of 7 ends the loop.
void Node::stepActions(float dt, std::uint64_t startedBefore) {
    // The list can change under each step, so the place in it is kept as a serial, not an iterator.
    for (std::uint64_t serial = 0; onStage_;) {
        const auto next = std::find_if(actions_.begin(), actions_.end(),
                                       [&](const RunningAction& running) { return running.serial > serial; });
        if (next == actions_.end() || next->serial > startedBefore) {
            return;
        }
        serial = next->serial;
        next->elapsed += dt;
        // Held because the step may take the action out of the list; from here on, next may be
        // invalid.
        const Ref<Action> action = next->action;
        // With a duration of 1, an elapsed time of 0.9999995 already counts as finished.
        if (next->elapsed + kTimeTolerance < action->duration()) {
            action->seek(next->elapsed + (dt > 0 ? kTimeTolerance : 0));
        } else {
            action->finish();
            // Erased by serial, not by action, since finish() may have led to the same action
            // being run again, and that new entry must stay.
            std::erase_if(actions_, [&](const RunningAction& running) { return running.serial == serial; });
        }
    }
}

void Node::stepTimers(float dt) {
    for (const auto& timer : std::vector(timers_)) {
        timer->elapsed += dt;
        if (onStage_ && !timer->cancelled && timer->elapsed + kTimeTolerance >= timer->interval) {
            // The remainder is kept, so the average pace holds. With an interval of 0.5 and frames
            // of 0.4, the timer fires at 0.8 and keeps 0.3, then fires at 0.7 and keeps 0.2.
            timer->elapsed -= timer->interval;
            timer->callback();
        }
    }
}

}  // namespace engine
