#pragma once

#include "services/lists/ListPopup.h"

namespace vedo {

class GMRankLayer;

/// The richest players in gold and in chips; fetched once. The basic mode has only the chip list.
class GMRankUI : public ListPopup {
public:
    static Ref<GMRankUI> create(GMBaseScene* scene) { return engine::create<GMRankUI>(scene); }
    bool init(GMBaseScene* scene);

protected:
    void onEnter() override;

private:
    GMRankLayer* goldLayer_ = nullptr;
    GMRankLayer* chipLayer_ = nullptr;
};

}  // namespace vedo
