#pragma once

#include "services/lists/ListPopup.h"

namespace vedo {

/// The four help pages: how to play, the scoring combinations, the scoring and the penalties.
class GMHelpUI : public ListPopup {
public:
    static Ref<GMHelpUI> create(GMBaseScene* scene) { return engine::create<GMHelpUI>(scene); }
    bool init(GMBaseScene* scene);
};

}  // namespace vedo
