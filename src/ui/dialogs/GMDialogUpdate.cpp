/*
 * Builds a box with a set text and a single OK button that leaves it open.
 */
#include "ui/dialogs/GMDialogUpdate.h"

#include "common/Texts.h"
#include "ui/dialogs/AnswerButtons.h"

namespace vedo {

bool GMDialogUpdate::init(GMBaseScene* /*scene*/) {
    auto* frame = buildPanel(kBoxFrame);
    addButton(frame, kOkButton, kBoxButtonAt, [this] {
        // Calls a copy, so that the callback may replace `cbConfirm` while it runs.
        if (const auto confirm = cbConfirm) {
            confirm();
        }
    });
    addLabel(frame, text("update_client_title"), kDialogTitleStyle, kBoxTitleAt);
    addLabel(frame, text("update_client_content"), kDialogTextStyle, kBoxTextAt);
    return true;
}

}  // namespace vedo
