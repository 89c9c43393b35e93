/*
 * Forwards the title's text and look to a child label, so that callers never handle the label
 * themselves. The setters act on the label at once and leave the button's pictures alone.
 */
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "ui/widgets/GMButtonFrame.h"

namespace vedo {

/// A button with a title.
class GMButtonFrameWithLabel : public GMButtonFrame {
public:
    explicit GMButtonFrameWithLabel(const ButtonArt& art = {});
    static engine::Ref<GMButtonFrameWithLabel> create(const std::string& key, const std::string& frame);
    static engine::Ref<GMButtonFrameWithLabel> create(const std::string& key, const std::string& frame,
                                                      const std::string& pressedKey,
                                                      const std::string& pressedFrame);

    const std::string& getTitleText() const { return title_->text(); }
    void setTitleText(std::string title) { title_->setText(std::move(title)); }
    /// Also moves the title to the middle of the button.
    void setTitleFontPath(const std::string& path);
    // Takes a path in spite of its name, and so recentres the title as well.
    void setTitleFontName(const std::string& path) { setTitleFontPath(path); }
    // A later setTitleFontPath keeps this size, so the two may be called in either order.
    void setTitleFontSize(float size) { title_->setFontSize(size); }
    void setTitleColor(engine::Color tint) { title_->setTint(tint); }
    void setTitleTextColor(engine::Color color) { title_->setTextColor(color); }
    void setTitleOutline(engine::Color color, float width) { title_->setOutline(color, width); }

private:
    // Set in the constructor and used by the setters without a check, so the label has to stay a
    // child for as long as the button is in use.
    engine::Label* title_;
};

}  // namespace vedo
