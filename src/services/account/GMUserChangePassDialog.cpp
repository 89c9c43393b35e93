/*
 * Collects the old password and the new one twice, checks them on the device, and sends the new
 * one only if nothing is wrong. The answer comes back to the same dialog, which is kept alive for
 * it, and updates the player record on success. A refusal leaves the dialog's fields empty for
 * another try.
 */
#include "services/account/GMUserChangePassDialog.h"

#include <fmt/format.h>

#include "common/Query.h"
#include "engine/io/SecureStore.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"
#include "ui/dialogs/AnswerButtons.h"

namespace vedo {
namespace {

constexpr std::size_t kShortestPassword = 6;
/// The usual grey is lost on these half-clear fields.
constexpr Color kHintColor{255, 246, 225};

}  // namespace

bool GMUserChangePassDialog::init() {
    furnishForm(
        buildPanel({kKeyPopups, "pop_bg2.png"}), text("changepass_title"), [this] { callBackYes(); },
        [this] { callbackClose(); });
    current_ = addField("change_pass_tf1", 271.78F);
    wanted_ = addField("change_pass_tf2", 211.78F);
    repeated_ = addField("change_pass_tf3", 151.78F);
    return true;
}

engine::EditBox* GMUserChangePassDialog::addField(const std::string& textKey, float y) {
    auto* field = addEditBox(panel(),
                             {.name = textKey,
                              .placeholder = text(textKey),
                              .maxLength = 20,
                              .fontSize = 24,
                              .password = true,
                              .delegate = this,
                              .fieldOpacity = 150},
                             {panel()->size().width / 2, y});
    field->setPlaceholderColor(kHintColor);
    return field;
}

// The order decides which message is shown when several things are wrong: a new password "abc"
// repeated as "abd" is reported as too short, not as different. Lengths are in bytes. The current
// password is compared with the one in the player record, without asking the server.
const char* GMUserChangePassDialog::findMistake() const {
    const std::string current = current_->text();
    const std::string wanted = wanted_->text();
    const std::string repeated = repeated_->text();
    if (current.empty() || wanted.empty() || repeated.empty()) {
        return "register_fail_null";
    }
    if (wanted.size() < kShortestPassword) {
        return "register_fail_short_pass";
    }
    if (wanted != repeated) {
        return "register_fail_pass1_pass2";
    }
    if (current != myData().password) {
        return "change_pass_error1";
    }
    return current == wanted ? "change_pass_error2" : nullptr;
}

void GMUserChangePassDialog::callBackYes() {
    auto* scene = GMSupport::getCurrentScene();
    if (const char* mistake = findMistake()) {
        scene->showGMToast(text(mistake), 2);
        return;
    }
    scene->showDialogWaiting();
    // A copy, because the field can change before the answer arrives, and the record must get what
    // was sent.
    const std::string wanted = wanted_->text();
    // The dialog is held: the record must learn the new password even if the dialog is cancelled meanwhile.
    GMCommon::API_HttpGET(
        Query(serverConfig().idService, "changePass").add("newPassword", wanted), myData().accessToken,
        [self = Ref(this), wanted](const Fields& answer) { self->responseChangePassword(wanted, answer); },
        scene);
}

void GMUserChangePassDialog::responseChangePassword(const std::string& sentPassword, const Fields& answer) {
    if (answer.empty()) {
        return;
    }
    const auto report = [](const std::string& message, float seconds) {
        // The scene is asked for again, as the one that sent the request may have been replaced by
        // now; with none running, the message is dropped.
        if (auto* scene = GMSupport::getCurrentScene()) {
            scene->forceCloseAllDialog();
            scene->showGMToast(message, seconds);
        }
    };
    if (answer.succeeded()) {
        report(text("change_pass_success"), 2);
        myData().password = sentPassword;
        engine::secureStore::write(k_Save_Pass, {});
        callbackClose();
        return;
    }
    // Status 3 looks for the text "login_error_3"; a status without a text of its own falls back
    // to "login_error_999".
    report(textOr(fmt::format("login_error_{}", answer.integer("status")), "login_error_999"), 2.5F);
    for (auto* field : {current_, wanted_, repeated_}) {
        field->setText({});
    }
}

}  // namespace vedo
