#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Panel.h"
#include "ui/Layout.h"

namespace vedo {

class GMBaseScene;

/// The table's chat: a text field, the quick messages, and the lines received since it was first opened.
class GMBaseChatUI : public engine::Panel, public engine::EditBoxDelegate {
public:
    static Ref<GMBaseChatUI> create(GMBaseScene* scene) { return engine::create<GMBaseChatUI>(scene); }
    bool init(GMBaseScene* scene);

    void onShow();
    void onHiden();
    void addChat(const std::string& name, const std::string& message);
    /// Puts the text in lower case and masks the banned words.
    void repareMessageChat(std::string& message) const;

    /// Only the send button sends.
    void editBoxReturn(engine::EditBox* /*box*/) override {}

private:
    class ChatButtonsQuick : public GMButtonFrame {
    public:
        ChatButtonsQuick();

        const std::string& getChatMsg() const { return msgLabel->text(); }
        void setChatMgs(std::string message) { msgLabel->setText(std::move(message)); }

    private:
        engine::Label* msgLabel;
    };

    void buildInputBar(engine::Node* content);
    void initMEssChat();
    void createItems(const std::string& left, const std::string& right);
    void callButtonsQuick(const ChatButtonsQuick& button);
    void onSendChat();
    void sendAndClose(const std::string& message);

    GMBaseScene* sceneTarget = nullptr;
    engine::ListView* quickList = nullptr;
    engine::ListView* historyList = nullptr;
    engine::EditBox* chatEditBox = nullptr;
    std::vector<std::string> bannedWords;
};

/// As much of a display name as a chat line shows.
std::string chatName(const std::string& displayName);

}  // namespace vedo
