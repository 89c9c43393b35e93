#pragma once

#include <functional>
#include <string>

#include "common/Callback.h"
#include "ui/dialogs/AnswerButtons.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

class GMBaseScene;

/// The box of server messages and confirmations, hidden until `Show`; see
/// `GMBaseScene::showDialogServer` and `GMBaseScene::showConfirmBox`.
class GMDialogSystem : public ModalBox {
public:
    using CloseCallback = std::function<void(GMDialogSystem*)>;

    static Ref<GMDialogSystem> create(GMBaseScene* scene, const std::string& content) {
        return engine::create<GMDialogSystem>(scene, content);
    }
    bool init(GMBaseScene* scene, const std::string& content);

    void setTitle(const std::string& title) { title_->setText(title); }
    void setEnableCancel(bool shown) { buttons_.offerCancel(shown); }
    void Close();

    /// OK and Cancel run their callback first and then close the box.
    Callback getcbConfirm() const { return cbConfirm; }
    void setcbConfirm(Callback callback) { cbConfirm = std::move(callback); }
    Callback getcbCancel() const { return cbCancel; }
    void setcbCancel(Callback callback) { cbCancel = std::move(callback); }
    /// Runs when the box has shrunk away, just before it is removed.
    CloseCallback getcbClose() const { return cbClose; }
    void setcbClose(CloseCallback callback) { cbClose = std::move(callback); }

private:
    /// The box grows with a long text, such as a tournament's list of prizes.
    void makeRoomFor(engine::Label& body);
    void answer(const Callback& callback);

    AnswerButtons buttons_;
    engine::Label* title_ = nullptr;
    Callback cbConfirm;
    Callback cbCancel;
    CloseCallback cbClose;
};

}  // namespace vedo
