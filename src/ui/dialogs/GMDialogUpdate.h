#pragma once

#include <functional>

#include "ui/dialogs/ModalBox.h"

namespace vedo {

class GMBaseScene;

/// Says that the client must be updated. It cannot be dismissed: OK only runs the callback.
class GMDialogUpdate : public ModalBox {
public:
    static Ref<GMDialogUpdate> create(GMBaseScene* scene) { return engine::create<GMDialogUpdate>(scene); }
    bool init(GMBaseScene* scene);

    std::function<void()> getcbConfirm() const { return cbConfirm; }
    void setcbConfirm(std::function<void()> callback) { cbConfirm = std::move(callback); }

private:
    std::function<void()> cbConfirm;
};

}  // namespace vedo
