#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace vedo {

/// A text that pops in, stays a while and removes itself; see `GMBaseScene::showGMToast`.
class GMToast : public engine::Node {
public:
    static constexpr float kEntranceSeconds = 0.15F;

    GMToast();

    /// A wider text wraps.
    float getMaxW() const { return maxWidth_; }
    void setMaxW(float width) { maxWidth_ = width; }
    /// `seconds` is held to 1 to 10.
    void show(const std::string& message, float seconds);

private:
    engine::Sprite* frame_ = nullptr;
    engine::Label* label_ = nullptr;
    float maxWidth_ = 1250;
};

}  // namespace vedo
