/*
 * Resolves sheet keys and frame names into the button's pictures and adds side effects to a touch.
 * The constructor and the short create go through setArt, which loads the normal and the pressed
 * picture. A touch goes to the base button first, and its verdict decides whether the rest
 * happens.
 */
#include "ui/widgets/GMButtonFrame.h"

#include "common/GMAudio.h"
#include "net/GMConnection.h"

namespace vedo {

GMButtonFrame::GMButtonFrame(const ButtonArt& art) {
    setArt(art);
}

engine::Ref<GMButtonFrame> GMButtonFrame::create(const std::string& key, const std::string& frame) {
    return engine::make<GMButtonFrame>(ButtonArt{key, frame});
}

engine::Ref<GMButtonFrame> GMButtonFrame::create(const std::string& key, const std::string& frame,
                                                 const std::string& pressedKey,
                                                 const std::string& pressedFrame) {
    auto button = create(key, frame);
    // Loaded after construction, because setArt sets a pressed picture too and would replace this
    // one.
    button->loadFrameTexturePressed(pressedKey, pressedFrame);
    return button;
}

void GMButtonFrame::setArt(const ButtonArt& art) {
    loadFrameTextureNormal(art.sheet, art.normal);
    loadFrameTexturePressed(art.sheet, art.pressed);
}

void GMButtonFrame::loadFrameTextureNormal(const std::string& key, const std::string& frame) {
    // The name follows the picture while it is empty or still the old frame's: a button named
    // a.png after its frame becomes b.png with b.png, but one named play stays play. This has to
    // precede setNormalFrame, since it compares with the old frame.
    if (name().empty() || (normalFrame() && name() == normalFrame()->name())) {
        setName(frame);
    }
    setNormalFrame(frameOf({key, frame}));
}

void GMButtonFrame::loadFrameTexturePressed(const std::string& key, const std::string& frame) {
    setPressedFrame(frameOf({key, frame}));
}

void GMButtonFrame::loadFrameTextureDisabled(const std::string& key, const std::string& frame) {
    setDisabledFrame(frameOf({key, frame}));
}

bool GMButtonFrame::touchBegan(const engine::Touch& touch) {
    // A touch that the base refuses neither clicks nor counts as activity.
    if (!Button::touchBegan(touch)) {
        return false;
    }
    GMConnection::getInstance().ActiveClient();
    // The flag mutes only the sound; a silent button still reports activity.
    if (clicks_) {
        GMAudio::getInstance().buttonClick();
    }
    return true;
}

}  // namespace vedo
