#include "engine/core/Ref.h"

namespace engine {

void Object::letGo() const {
    if (--references_ > 0) {
        return;
    }
    if (alive_) {
        *alive_ = false;
    }
    // A Ref made during destruction must not start a second one.
    references_ = 1;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
    }
    return alive_;
}

}  // namespace engine
