#include "ui/dialogs/GMDialogSystem.h"

#include "common/Texts.h"

namespace vedo {

bool GMDialogSystem::init(GMBaseScene* /*scene*/, const std::string& content) {
    auto* frame = buildPanel(kBoxFrame);
    buttons_ = AnswerButtons::addTo(
        frame, [this] { answer(cbConfirm); }, [this] { answer(cbCancel); });
    title_ = addLabel(frame, text("system_pop_title"), kDialogTitleStyle, kBoxTitleAt);
    const bool hasLineBreak = content.find('\n') != std::string::npos;
    setBoxText(addLabel(frame, "", kDialogTextStyle, {kBoxTextAt.x, hasLineBreak ? 135 : 147.19}), content);
    setEnableCancel(false);
    setVisible(false);
    return true;
}

void GMDialogSystem::answer(const Callback& callback) {
    // The callback may withdraw this box, or replace itself.
    const Ref<GMDialogSystem> self(this);
    if (const Callback copy = callback) {
        copy();
    }
    Close();
}

void GMDialogSystem::Close() {
    dismiss([this] {
        if (const CloseCallback report = cbClose) {
            report(this);
        }
    });
}

}  // namespace vedo
