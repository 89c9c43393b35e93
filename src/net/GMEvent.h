#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "net/GMJsonMessage.h"

namespace vedo {

/// Holds one handler in a scene's registry of events.
class GMEvent : public engine::Object {
public:
    using Handler = std::function<void(GMJsonMessage)>;

    static engine::Ref<GMEvent> create() { return engine::make<GMEvent>(); }

    /// A copy, so that a running handler may replace or remove itself.
    Handler getCallback() const { return callback_; }
    void setCallback(Handler callback) { callback_ = std::move(callback); }

private:
    Handler callback_;
};

}  // namespace vedo
