#pragma once

#include "engine/widgets/Panel.h"

namespace vedo {

/// Darkens a scene behind its dialogs and keeps touches from it. Hidden at first.
class DimLayer : public engine::Panel {
public:
    DimLayer();

    /// Blocks touches without darkening anything.
    void showClear();
    void fadeIn();
    void fadeOut();
};

}  // namespace vedo
