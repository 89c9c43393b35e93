#pragma once

#include "net/Fields.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

/// The popup in which a gift code is redeemed.
class GMGameCodeUI : public GMDialogExtend, public engine::EditBoxDelegate {
public:
    static Ref<GMGameCodeUI> create(GMBaseScene* scene) { return engine::create<GMGameCodeUI>(scene); }
    bool init(GMBaseScene* scene);

    void editBoxReturn(engine::EditBox* /*box*/) override {}

private:
    void cbYes();
    void onAnswer(const Fields& answer);

    engine::EditBox* codeBox_ = nullptr;
};

}  // namespace vedo
