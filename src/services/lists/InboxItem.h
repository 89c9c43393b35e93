#pragma once

#include <functional>
#include <string>

#include "services/lists/GMInboxUI.h"

namespace vedo {

/// The strip at the top of a mail, with its title and date.
class GMInboxUI::InboxTitle : public GMImageViewFrame {
public:
    InboxTitle();

    void loadData(const std::string& title, std::int64_t sendTime);
    void doOpen() { closedLook_->setVisible(false); }
    void doClose() { closedLook_->setVisible(true); }

private:
    engine::Node* closedLook_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* date_ = nullptr;
};

/// One mail: only its strip while closed, and below that its text and the delete button while open.
class GMInboxUI::InboxItem : public GMImageViewFrame {
public:
    using TouchCallback = std::function<void(InboxItem*)>;
    using DeleteCallback = std::function<void(const std::string& mailId)>;

    InboxItem();

    void createInboxWithData(InboxData mail);
    const InboxData& getInboxData() const { return mail_; }
    void setRead(bool read) { mail_.read = read; }

    bool getIsOpen() const { return IsOpen; }
    void doOpen() { unfold(true); }
    void doClose() { unfold(false); }

    GMBaseScene* getGMSceneTarget() const { return GMSceneTarget; }
    void setGMSceneTarget(GMBaseScene* scene) { GMSceneTarget = scene; }
    TouchCallback getCallbackTouchItem() const { return CallbackTouchItem; }
    void setCallbackTouchItem(TouchCallback callback) { CallbackTouchItem = std::move(callback); }
    /// Runs once the player has confirmed, when the row may be gone already.
    DeleteCallback getCallback_DelItem() const { return Callback_DelItem; }
    void setCallback_DelItem(DeleteCallback callback) { Callback_DelItem = std::move(callback); }

private:
    void unfold(bool open);
    void callBackDelItem();

    InboxData mail_;
    bool IsOpen = false;
    GMBaseScene* GMSceneTarget = nullptr;
    TouchCallback CallbackTouchItem;
    DeleteCallback Callback_DelItem;
    InboxTitle* strip_ = nullptr;
    engine::Label* content_ = nullptr;
    GMButtonFrame* deleteButton_ = nullptr;
};

}  // namespace vedo
