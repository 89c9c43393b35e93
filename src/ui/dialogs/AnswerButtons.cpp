/*
 * Builds what the message boxes and small forms share: a text that is shrunk to fit, and a pair of
 * answer buttons.
 */
#include "ui/dialogs/AnswerButtons.h"

namespace vedo {

void setBoxText(engine::Label* label, const std::string& content, float room) {
    constexpr float kSmallestFont = 14;
    label->setText(content);
    // Stops at the smallest font even if the text is still too tall. The size is never raised
    // again, so a shorter text set later keeps the smaller letters.
    while (label->size().height > room && label->fontSize() > kSmallestFont) {
        label->setFontSize(label->fontSize() - 2);
    }
}

AnswerButtons AnswerButtons::addTo(engine::Node* frame, Callback onOk, Callback onCancel) {
    return {addButton(frame, kOkButton, kBoxButtonAt, std::move(onOk)),
            addButton(frame, kCancelButton, kBoxButtonAt, std::move(onCancel))};
}

void AnswerButtons::offerCancel(bool offered) const {
    ok->setPosition(offered ? Vec2{166.66, 65.17} : kBoxButtonAt);
    cancel->setPosition({348.18, 65.17});
    cancel->setVisible(offered);
}

void furnishForm(engine::Node* frame, const std::string& title, Callback onOk, Callback onCancel) {
    addButton(frame, kOkButton, {164.66, 65.17}, std::move(onOk));
    addButton(frame, kCancelButton, {346.18, 65.17}, std::move(onCancel));
    addLabel(frame, title, kDialogTitleStyle, {254.38, 343.3});
}

}  // namespace vedo
