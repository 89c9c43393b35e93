#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "ui/Art.h"

namespace vedo {

/// A button of sheet frames. A touch clicks and counts as the player's activity; see also `addButton`.
class GMButtonFrame : public engine::Button {
public:
    GMButtonFrame() = default;
    explicit GMButtonFrame(const ButtonArt& art);
    static engine::Ref<GMButtonFrame> create(const std::string& key, const std::string& frame);
    static engine::Ref<GMButtonFrame> create(const std::string& key, const std::string& frame,
                                             const std::string& pressedKey, const std::string& pressedFrame);

    /// Both pictures at once.
    void setArt(const ButtonArt& art);
    /// A button without a name takes the frame's.
    void loadFrameTextureNormal(const std::string& key, const std::string& frame);
    void loadFrameTexturePressed(const std::string& key, const std::string& frame);
    void loadFrameTextureDisabled(const std::string& key, const std::string& frame);

    bool getEnableSound() const { return clicks_; }
    void setEnableSound(bool on) { clicks_ = on; }

protected:
    bool touchBegan(const engine::Touch& touch) override;
    engine::Picture disabledPicture() const override { return greyPicture(); }

private:
    bool clicks_ = true;
};

}  // namespace vedo
