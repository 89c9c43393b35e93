#pragma once

#include <string>

#include "ui/widgets/tabs/Tab.h"

namespace vedo {

/// A tab with a picture for each of its two states; see also `TabRow`.
class GMTabButton : public Tab {
public:
    /// A look shows from the next `Open` or `Close` on.
    void setSpriteOpen(const std::string& key, const std::string& frame) { openLook_ = {key, frame}; }
    void setSpriteClose(const std::string& key, const std::string& frame) { closedLook_ = {key, frame}; }

protected:
    void showLook(bool closed) override;

private:
    Art openLook_;
    Art closedLook_;
};

}  // namespace vedo
