/*
 * Sends and shows the table's chat. Typed text passes through onSendChat, which refuses an empty
 * line and masks banned words, while a quick button passes on its caption directly. Both meet in
 * sendAndClose, which sends to the current room and hides the panel. Received lines come in
 * through addChat, which needs the history list that init builds but does not need the panel to be
 * visible.
 */
#include "table/GMBaseChatUI.h"

#include "common/GMAudio.h"
#include "engine/core/Utf8.h"
#include "engine/io/Plist.h"
#include "net/GMSendData.h"
#include "table/TableStyle.h"
#include "ui/GMBaseScene.h"

namespace vedo {
namespace {

constexpr float kFontSize = 24;
constexpr int kQuickMessageCount = 24;

}  // namespace

std::string chatName(const std::string& displayName) {
    return GMCommon::cutString(displayName, 12);
}

// The caption is also the storage for the message, so what is sent is what the button shows. The
// base class is constructed first with the art, which gives size() the width that the wrapping
// needs.
GMBaseChatUI::ChatButtonsQuick::ChatButtonsQuick()
    : GMButtonFrame(ButtonArt{kKeyRes, "res_chat_cut_17.png"}),
      msgLabel(addCaption(
          this, "", {.size = kFontSize, .align = engine::Align::Centre, .wrapWidth = size().width - 40})) {}

bool GMBaseChatUI::init(GMBaseScene* scene) {
    sceneTarget = scene;
    coverScreen(this, 200);
    setVisible(false);

    auto* content = unstretched(addNode(this, {640, 220}));
    addButton(content, {kKeyRes, "res_chat_close.png"}, {587.42, 433.68}, [this] { onHiden(); })->setZ(2);
    buildInputBar(content);
    quickList = addList(content, {1280, 310}, {-640, -220});
    historyList = addList(content, {1240, 310}, {-620, 188});
    // Below its siblings, so the input bar and the close button lie over it.
    historyList->setZ(-1);
    initMEssChat();
    return true;
}

void GMBaseChatUI::buildInputBar(engine::Node* content) {
    auto* bar = addSprite(content, {kKeyRes, "res_chat_cut_14.png"}, {0, 140.85});
    auto* field = addSprite(bar, {kKeyRes, "res_chat_cut_10.png"}, {575.99, 44.37});
    const Size room = field->size();
    chatEditBox =
        addBareEditBox(field, {.name = "chat", .maxLength = 120, .fontSize = kFontSize, .delegate = this},
                       {room.width - 20, room.height}, room.centre());
    addButton(bar, {kKeyRes, "res_chat_send.png"}, {1106.73, 45.51}, [this] { onSendChat(); });
}

void GMBaseChatUI::initMEssChat() {
    const engine::Plist file = engine::loadPlist("res_config/chat_message.plist");
    // One comma-separated string holds the whole list.
    bannedWords = GMCommon::splitString(file["listUserBanned"].asString(), ",");
    const auto quickMessage = [&](int number) { return file["chan"][std::to_string(number)].asString(); };
    // Two messages fill a row: numbers 1 and 2, then 3 and 4, up to 23 and 24, which makes 12
    // rows. With an odd count the last message would be left out.
    for (int number = 1; number < kQuickMessageCount; number += 2) {
        createItems(quickMessage(number), quickMessage(number + 1));
    }
}

void GMBaseChatUI::createItems(const std::string& left, const std::string& right) {
    auto* row = quickList->append(engine::make<GMImageViewFrame>());
    row->loadBox(kClearBox, {1280, 80});
    const auto addQuickButton = [&](const std::string& message, float x) {
        auto* button = row->addAt(engine::make<ChatButtonsQuick>(), {x, 40});
        button->setChatMgs(message);
        onPress(button, [this, button] { callButtonsQuick(*button); });
    };
    addQuickButton(left, 376.67F);
    addQuickButton(right, 903.33F);
}

void GMBaseChatUI::onShow() {
    GMAudio::getInstance().showPopUpExtend();
    setVisible(true);
}

void GMBaseChatUI::onHiden() {
    GMAudio::getInstance().closePopUpExtend();
    setVisible(false);
}

void GMBaseChatUI::callButtonsQuick(const ChatButtonsQuick& button) {
    sendAndClose(button.getChatMsg());
}

void GMBaseChatUI::onSendChat() {
    // A copy, because the masking rewrites the text in place.
    std::string message = chatEditBox->text();
    if (message.empty()) {
        sceneTarget->showGMToast(text("chan_chat_null"), kToastSeconds);
        return;
    }
    repareMessageChat(message);
    sendAndClose(message);
}

// The own line reaches the history as every other does, through the server.
void GMBaseChatUI::sendAndClose(const std::string& message) {
    GMSendData::getInstance().chat(currentRoom().roomId, message);
    // This runs for a quick message too, so text typed but not sent is dropped with it.
    chatEditBox->setText("");
    onHiden();
}

void GMBaseChatUI::repareMessageChat(std::string& message) const {
    // Lower case comes first, so that banned words listed in lower case also match text typed in
    // capitals.
    GMCommon::toLower(message);
    for (const std::string& word : bannedWords) {
        GMCommon::replaceString(message, word, "***");
    }
}

void GMBaseChatUI::addChat(const std::string& name, const std::string& message) {
    const std::string head = chatName(name) + " :  ";
    auto row = makeLabel(head + message, {.size = kFontSize, .wrapWidth = historyList->size().width});
    row->setBreaksWithinWords(true);
    // Counted in code points, not bytes, since an accented letter takes more than one byte: for
    // the name "Ánh" the yellow part is 3 + 4 = 7 letters, though the head has 8 bytes.
    row->styleLetters(0, engine::utf8::decode(head).size(), engine::kYellow);
    historyList->append(std::move(row));
    // Laid out first, so that the end to jump to includes the new line.
    historyList->layOut();
    historyList->jumpToEnd();
}

}  // namespace vedo
