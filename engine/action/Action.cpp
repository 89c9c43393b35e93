#include "engine/action/Action.h"

namespace engine {

void Action::begin(Node& target) {
    cancel();
    target_ = &target;
    start();
}

void Action::seek(double seconds) {
    if (isRunning()) {
        advanceTo(seconds);
    }
}

void Action::finish() {
    if (isRunning()) {
        complete();
        cancel();
    }
}

void Action::cancel() {
    if (isRunning() && !std::exchange(stopping_, true)) {
        stop();
        stopping_ = false;
        target_ = nullptr;
    }
}

}  // namespace engine
