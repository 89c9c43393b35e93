#pragma once

#include "common/Callback.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

class GMBaseScene;

/// Says that the client must be updated. It cannot be dismissed: OK only runs the callback.
class GMDialogUpdate : public ModalBox {
public:
    static Ref<GMDialogUpdate> create(GMBaseScene* scene) { return engine::create<GMDialogUpdate>(scene); }
    bool init(GMBaseScene* scene);

    Callback getcbConfirm() const { return cbConfirm; }
    void setcbConfirm(Callback callback) { cbConfirm = std::move(callback); }

private:
    Callback cbConfirm;
};

}  // namespace vedo
