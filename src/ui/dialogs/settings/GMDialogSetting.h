#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

/// A settings panel with OK and Cancel, to which rows are added.
class GMDialogSetting : public GMDialogExtend {
public:
    static Ref<GMDialogSetting> create(GMBaseScene* scene) { return engine::create<GMDialogSetting>(scene); }
    bool init(GMBaseScene* scene);

    /// A check box, named `textKey`, with that key's text beside it.
    GMCheckBoxFrame* addItem(const std::string& textKey, Vec2 position,
                             std::function<void(bool)> onChange = {});

protected:
    void initUI(GMBaseScene* scene);
};

}  // namespace vedo
