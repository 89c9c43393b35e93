#pragma once

#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

class GMInAppNode;

/// The store of the basic mode, which sells chips. The full mode has `DebugZudeviz` in its place.
class GMInAppUI : public GMDialogExtend {
public:
    static Ref<GMInAppUI> create(GMBaseScene* scene) { return engine::create<GMInAppUI>(scene); }
    bool init(GMBaseScene* scene);

protected:
    void onEnter() override;

private:
    GMInAppNode* store_ = nullptr;
};

}  // namespace vedo
