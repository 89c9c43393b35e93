#include "ui/widgets/GMSliderFrame.h"

#include "net/GMConnection.h"
#include "ui/Art.h"

namespace vedo {

void GMSliderFrame::GMloadBarTexture(const std::string& key, const std::string& frame) {
    setBarFrame(frameOf({key, frame}));
}

void GMSliderFrame::GMloadSlidBallTextures(const std::string& key, const std::string& normalFrame,
                                           const std::string& pressedFrame) {
    setKnobFrames(frameOf({key, normalFrame}), frameOf({key, pressedFrame}));
}

void GMSliderFrame::GMloadProgressBarTexture(const std::string& key, const std::string& frame) {
    setFillFrame(frameOf({key, frame}));
}

void GMSliderFrame::touchEnded(const engine::Touch& touch) {
    Slider::touchEnded(touch);
    GMConnection::getInstance().ActiveClient();
}

}  // namespace vedo
