/*
 * Builds a one-button box from loose image files and centres everything on the panel's width. The
 * message label is kept so that ShowWithMsg can replace its text before the box is shown.
 */
#include "ui/dialogs/link/GMDialogInternet.h"

#include "common/Texts.h"
#include "ui/dialogs/AnswerButtons.h"

namespace vedo {

bool GMDialogInternet::init(GMBaseScene* /*scene*/, bool refused) {
    auto* frame = buildPanel({kPlainFile, "loading/res_pop1.png"});
    const float middle = frame->size().width / 2;
    addButton(frame, {kPlainFile, "loading/loading_ok1.png"}, {middle, kBoxButtonAt.y}, [this] {
        confirm();
    })->setEnableSound(false);
    addLabel(frame, text("not_connect_internet_title"), kDialogTitleStyle, {middle, kBoxTitleAt.y});
    content_ =
        addLabel(frame, text(refused ? "not_connect_internet_content2" : "not_connect_internet_content"),
                 kDialogTextStyle, {middle, kBoxTextAt.y});
    return true;
}

void GMDialogInternet::ShowWithMsg(const std::string& content) {
    setBoxText(content_, content);
    Show();
}

void GMDialogInternet::confirm() {
    // Holds the box through the callback, which may drop the last other reference while
    // removeFromParent is still to run.
    const Ref<GMDialogInternet> self(this);
    // Works on a copy, so the callback may replace cbConfirm while it runs.
    if (const auto retry = cbConfirm) {
        retry();
        removeFromParent();
    }
}

}  // namespace vedo
