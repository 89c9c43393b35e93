/*
 * A modal box that is sized to its text and stays hidden until shown. `init` builds and measures
 * it once, so the content is fixed from then on. Both buttons go through `answer`, which ends in
 * `Close`.
 */
#include "ui/dialogs/GMDialogSystem.h"

#include <algorithm>

#include "common/Texts.h"

namespace vedo {
namespace {

// The space between the buttons and the title, and how much taller the screen lets the box be.
constexpr float kTextFloor = 104;
constexpr float kTextRoom = 92;
constexpr float kMostGrowth = 400;

}  // namespace

bool GMDialogSystem::init(GMBaseScene* /*scene*/, const std::string& content) {
    auto* frame = buildPanel(kBoxFrame);
    buttons_ = AnswerButtons::addTo(
        frame, [this] { answer(cbConfirm); }, [this] { answer(cbCancel); });
    title_ = addLabel(frame, text("system_pop_title"), kDialogTitleStyle, kBoxTitleAt);
    const bool hasLineBreak = content.find('\n') != std::string::npos;
    auto* body = addLabel(frame, "", kDialogTextStyle, {kBoxTextAt.x, hasLineBreak ? 135 : 147.19});
    // The letters shrink only when the text is taller than 92 + 400 = 492, the most that the box
    // can grow to hold. This precedes `makeRoomFor`, which needs the final height.
    setBoxText(body, content, kTextRoom + kMostGrowth);
    makeRoomFor(*body);
    setEnableCancel(false);
    setVisible(false);
    return true;
}

void GMDialogSystem::makeRoomFor(engine::Label& body) {
    const float height = std::min(body.size().height, kTextRoom + kMostGrowth);
    // A text 200 high is put at 104 + 100 = 204, and the box and title below then gain 200 - 92 =
    // 108.
    body.setY(std::max(body.position().y, kTextFloor + height / 2));
    if (const float growth = height - kTextRoom; growth > 0) {
        panel()->loadBox(kBoxFrame, panel()->size() + Size{0.F, growth});
        title_->setY(kBoxTitleAt.y + growth);
    }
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
