/*
 * Draws a check box from two sheet frames, one for the box and one for the mark, and adds side
 * effects to a toggle. The frames are loaded separately, so they may come from different sheets
 * and be replaced one at a time.
 */
#include "ui/widgets/GMCheckBoxFrame.h"

#include "common/GMAudio.h"
#include "net/GMConnection.h"
#include "ui/Art.h"

namespace vedo {

engine::Ref<GMCheckBoxFrame> GMCheckBoxFrame::create(const std::string& backgroundKey,
                                                     const std::string& backgroundFrame,
                                                     const std::string& checkKey,
                                                     const std::string& checkFrame) {
    auto box = engine::make<GMCheckBoxFrame>();
    box->loadFrameTextureBackground(backgroundKey, backgroundFrame);
    box->loadFrameTextureFrontCross(checkKey, checkFrame);
    return box;
}

void GMCheckBoxFrame::loadFrameTextureBackground(const std::string& key, const std::string& frame) {
    setBoxFrame(frameOf({key, frame}));
}

void GMCheckBoxFrame::loadFrameTextureFrontCross(const std::string& key, const std::string& frame) {
    setMarkFrame(frameOf({key, frame}));
}

void GMCheckBoxFrame::toggled() {
    // The base goes first, so its own handling is done before the activity is reported. Unlike
    // GMButtonFrame, this class has no switch for the sound.
    CheckBox::toggled();
    GMConnection::getInstance().ActiveClient();
    GMAudio::getInstance().buttonClick();
}

}  // namespace vedo
