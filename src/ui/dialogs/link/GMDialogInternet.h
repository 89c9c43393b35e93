#pragma once

#include <string>

#include "common/Callback.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

class GMBaseScene;

/// Says that there is no connection, or with `refused` that the service turned it down. It needs no
/// sprite sheet. OK runs the callback and removes the box; without a callback the box stays.
class GMDialogInternet : public ModalBox {
public:
    static Ref<GMDialogInternet> create(GMBaseScene* scene, bool refused) {
        return engine::create<GMDialogInternet>(scene, refused);
    }
    bool init(GMBaseScene* scene, bool refused);

    void ShowWithMsg(const std::string& content);

    Callback getcbConfirm() const { return cbConfirm; }
    void setcbConfirm(Callback callback) { cbConfirm = std::move(callback); }

private:
    void confirm();

    engine::Label* content_ = nullptr;
    Callback cbConfirm;
};

}  // namespace vedo
