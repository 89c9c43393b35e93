/*
 * Carries an action through its life: begin ties it to a node, seek moves it along, and finish or
 * cancel ends it through stop. The epoch changes at each begin and each end.
 */
#include "engine/action/Action.h"

#include "engine/scene/Node.h"

namespace engine {

void Action::begin(Node& target) {
    cancel();
    target_ = &target;
    ++epoch_;
    start();
}

void Action::seek(double seconds) {
    if (isRunning()) {
        advanceTo(seconds);
    }
}

void Action::finish() {
    if (isRunning()) {
        const unsigned finishing = epoch_;
        complete();
        // If complete has already begun the action anew, cancelling here would end the new run.
        if (epoch_ == finishing) {
            cancel();
        }
    }
}

void Action::cancel() {
    // The flag keeps a cancel made from within stop from running stop again.
    if (isRunning() && !std::exchange(stopping_, true)) {
        stop();
        stopping_ = false;
        target_ = nullptr;
        ++epoch_;
    }
}

}  // namespace engine
