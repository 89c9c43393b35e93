#pragma once

#include <string>

#include "engine/widgets/CheckBox.h"

namespace vedo {

/// A check box of sheet frames. A tap clicks and counts as the player's activity; see also `addCheckBox`.
class GMCheckBoxFrame : public engine::CheckBox {
public:
    static engine::Ref<GMCheckBoxFrame> create(const std::string& backgroundKey,
                                               const std::string& backgroundFrame,
                                               const std::string& checkKey, const std::string& checkFrame);

    void loadFrameTextureBackground(const std::string& key, const std::string& frame);
    void loadFrameTextureFrontCross(const std::string& key, const std::string& frame);

protected:
    void toggled() override;
};

}  // namespace vedo
