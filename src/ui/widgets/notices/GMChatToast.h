#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace vedo {

/// A chat bubble: `engine::make<GMChatToast>()->show(seat, message)`.
class GMChatToast : public engine::Node {
public:
    GMChatToast();

    static bool IsFreeTarget(const engine::Node* target);
    /// Hangs on `target` for three seconds, in the place of any bubble there.
    void show(engine::Node* target, const std::string& message);

private:
    engine::Sprite* bubble_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace vedo
