/*
 * Builds a message box on the shared frame and lets callers change its texts, places and buttons
 * afterwards. OK goes through `callBackYes`, which starts the close and then confirms, while
 * Cancel only closes. The labels and buttons are made in `initContent`, which `init` runs.
 */
#include "ui/dialogs/GMDialog.h"

#include "common/Texts.h"

namespace vedo {
namespace {

void place(engine::Node* node, Vec2 position) {
    if (node) {
        node->setPosition(position);
    }
}

void restyle(engine::Label* label, Vec2 position, float fontSize) {
    if (label) {
        label->setFontSize(fontSize);
        label->setPosition(position);
    }
}

}  // namespace

bool GMDialog::init(GMBaseScene* scene) {
    setFrame(frameOf(kBoxFrame));
    setGMSceneTarget(scene);
    initContent();
    return true;
}

void GMDialog::initContent() {
    buttons_ = AnswerButtons::addTo(
        this, [this] { callBackYes(); }, [this] { forceCloseWithCallBack(); });
    title_ = addLabel(this, text("setting_title"), kDialogTitleStyle, kBoxTitleAt);
    content_ = addLabel(this, "", kDialogTextStyle, kBoxTextAt);
}

void GMDialog::setGMTitle(const std::string& title) {
    if (title_) {
        title_->setText(title);
    }
}

void GMDialog::setGMContent(const std::string& content) {
    if (content_) {
        setBoxText(content_, content);
    }
}

void GMDialog::setLBTitle(Vec2 position, float fontSize) {
    restyle(title_, position, fontSize);
}

void GMDialog::setPositionLBContent(Vec2 position, float fontSize) {
    restyle(content_, position, fontSize);
}

void GMDialog::setEnableCloseButton(bool shown) {
    // One check covers both buttons, which `offerCancel` moves, because `AnswerButtons::addTo`
    // makes them together.
    if (buttons_.cancel) {
        buttons_.offerCancel(shown);
    }
}

void GMDialog::setEnableConfirmButton(bool shown) {
    if (buttons_.ok) {
        buttons_.ok->setVisible(shown);
    }
}

void GMDialog::setPositionBtnYes(Vec2 position) {
    place(buttons_.ok, position);
}

void GMDialog::setPositionBtnNo(Vec2 position) {
    place(buttons_.cancel, position);
}

void GMDialog::callBackYes() {
    // The callback may open another dialog, which removes this one.
    const Ref<GMDialog> self(this);
    // Does not wait for the hide animation, so the confirm callback runs while the box is still
    // shrinking.
    forceCloseWithCallBack();
    // Calls a copy, so that the callback may set another one without destroying the function that
    // is running.
    if (const auto confirm = onConfirm_) {
        confirm();
    }
}

}  // namespace vedo
