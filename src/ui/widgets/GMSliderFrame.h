#pragma once

#include <string>

#include "engine/widgets/Slider.h"

namespace vedo {

/// A slider of sheet frames. Letting go of it counts as the player's activity.
class GMSliderFrame : public engine::Slider {
public:
    void GMloadBarTexture(const std::string& key, const std::string& frame);
    void GMloadSlidBallTextures(const std::string& key, const std::string& normalFrame,
                                const std::string& pressedFrame);
    void GMloadProgressBarTexture(const std::string& key, const std::string& frame);

protected:
    void touchEnded(const engine::Touch& touch) override;
};

}  // namespace vedo
