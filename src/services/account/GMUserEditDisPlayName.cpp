/*
 * Changes the display name in two stages. The web service is asked first; if it agrees, the player
 * record takes the name and the game server is told. The game server's reply arrives as an event,
 * and only its success announces the new name to the rest of the program and closes the dialog.
 */
#include "services/account/GMUserEditDisPlayName.h"

#include <fmt/format.h>

#include "common/Query.h"
#include "engine/io/Plist.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"

namespace vedo {
namespace {

constexpr std::size_t kShortestName = 6;

}  // namespace

bool GMUserEditDisPlayName::init(GMBaseScene* scene) {
    scene_ = scene;
    auto* board = buildPanel({kPlainFile, "loading/res_loginboard.png"});
    coverScreen(this, 200);
    board->setY(357.22F);
    addButton(board, kOkButton, {381, 91}, [this] { callBackYes(); });
    addLabel(board, text("edit_displayname_title"),
             {.font = kFontSystem3Title, .size = 33, .color = engine::kBlack, .align = engine::Align::Centre},
             {381, 340.52});
    field_ = addEditBox(board, {.name = "displayName", .maxLength = 20, .delegate = this}, {381, 199.45});
    return true;
}

void GMUserEditDisPlayName::onEnter() {
    scene_->addGMEvent(kGMEventResponseUpdateDisplayName, this,
                       &GMUserEditDisPlayName::onGMEventResponseUpdateDisplayName);
}

void GMUserEditDisPlayName::setDisplayName(const std::string& name) {
    field_->setText(GMCommon::cutString(name, 19));
}

bool GMUserEditDisPlayName::checkSpecialChar(const std::string& name) {
    return GMCommon::IsSpecialCharacter(name);
}

bool GMUserEditDisPlayName::checkUser(std::string name) {
    // The parameter is a copy, so lowering its case leaves the caller's name alone. A banned word
    // counts anywhere within the name: with "admin" on the list, "xAdmin99" is refused.
    GMCommon::toLower(name);
    const auto banned = GMCommon::splitString(
        engine::loadPlist("res_config/register_config.plist")["listUserBanned"].asString(), ",");
    return std::any_of(banned.begin(), banned.end(), [&](const std::string& word) {
        // An empty word, as a stray comma in the list could give, is found in every string and
        // would ban all names.
        return !word.empty() && name.find(word) != std::string::npos;
    });
}

// Cheap checks come first, and the list of banned words is loaded only for a name that passes the
// others. The minimum of 6 is in bytes.
const char* GMUserEditDisPlayName::findMistake(const std::string& name) {
    if (name.empty()) {
        return "edit_info_error0";
    }
    if (name.size() < kShortestName) {
        return "edit_info_error1";
    }
    if (name == myData().userName) {
        return "edit_info_error2";
    }
    if (checkSpecialChar(name)) {
        return "edit_name_fail_special";
    }
    return checkUser(name) ? "edit_name_fail_baned" : nullptr;
}

void GMUserEditDisPlayName::callBackYes() {
    const std::string name = field_->text();
    if (const char* mistake = findMistake(name)) {
        scene_->showGMToast(text(mistake), 2);
        return;
    }
    scene_->showDialogWaiting();
    // The callback is bound to the sent name but not to the dialog, so the answer can be handled
    // even if the dialog has gone by then.
    GMCommon::API_HttpGET(Query(serverConfig().webHost + "/id", "updateDisplayName").add("displayName", name),
                          myData().accessToken, std::bind_front(onWebAnswer, name), scene_);
}

void GMUserEditDisPlayName::onWebAnswer(const std::string& sentName, const Fields& answer) {
    if (answer.succeeded()) {
        // Must come before the announcement: those who hear `kGMEventUpdateMyName`, such as the
        // header bar, read the name from this record.
        myData().displayName = sentName;
        notificationUpdateName();
    } else if (auto* scene = GMSupport::getCurrentScene(); scene && !answer.empty()) {
        scene->forceCloseAllDialog();
        scene->showGMToast(textOr(fmt::format("change_name_error_{}", answer.integer("status"))), 2);
    }
}

void GMUserEditDisPlayName::notificationUpdateName() {
    GMSendData::getInstance().requestUpdateDisplayNameToGs();
}

// Ends the waiting begun in `callBackYes`, whatever the reply says. A refusal leaves the dialog
// open with a message, and an empty reply leaves it open without one.
void GMUserEditDisPlayName::onGMEventResponseUpdateDisplayName(GMJsonMessage message) {
    scene_->forceCloseAllDialog();
    const Fields answer = message.readFields();
    if (answer.flag("scc")) {
        GMCommon::notificationGMEvent(GMJsonMessage(kGMEventUpdateMyName));
        callbackClose();
    } else if (!answer.empty()) {
        scene_->showGMToast(text("change_name_error_999"), 2);
    }
}

}  // namespace vedo
