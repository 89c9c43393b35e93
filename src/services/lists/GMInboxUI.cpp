#include "services/lists/GMInboxUI.h"

#include "common/GMEngine.h"
#include "services/Panels.h"
#include "services/lists/InboxItem.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"

namespace vedo {
namespace {

GMInboxUI::InboxData readMail(const Fields& mail) {
    return {.read = mail.flag("read"),
            .receiver = mail.text("receiver"),
            .sender = mail.text("sender"),
            .readTime = mail.int64("readTime"),
            .sendTime = mail.int64("sendTime"),
            .id = mail.text("id"),
            .title = mail.text("title"),
            .content = mail.text("content")};
}

}  // namespace

bool GMInboxUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyPopups, "pop_hopthu.png"}});
    list_ = addList(this, {1123, 490}, {49, 48});
    list_->setShowsScrollBar(true);
    spinner_ = addSpinner(this, kListSpinnerAt);
    return true;
}

void GMInboxUI::requestListInbox() {
    spinner_->startWait();
    fetch(command("fetchInbox"), [this](const Fields& answer) { responseListInbox(answer); });
}

void GMInboxUI::responseListInbox(const Fields& answer) {
    spinner_->stopWait();
    const Fields data = answer.map("data");
    if (!data.hasList("items")) {
        return;
    }
    rows_.clear();
    list_->clear();
    for (const Fields& mail : data.maps("items")) {
        createInboxWithData(readMail(mail));
    }
}

void GMInboxUI::createInboxWithData(InboxData mail) {
    auto* row = list_->append(engine::make<InboxItem>());
    row->createInboxWithData(std::move(mail));
    row->setGMSceneTarget(getGMSceneTarget());
    row->setCallbackTouchItem([this](InboxItem* tapped) { callbackTouchItems(tapped); });
    row->setCallback_DelItem(
        engine::whileAlive(this, [this](const std::string& id) { requestDelInbox(id); }));
    rows_.push_back(row);
}

void GMInboxUI::callbackTouchItems(InboxItem* tapped) {
    const bool opens = !tapped->getIsOpen();
    for (auto* row : rows_) {
        row->doClose();
    }
    if (opens) {
        requestReadInbox(tapped);
        tapped->doOpen();
    }
    list_->layOut();
}

void GMInboxUI::requestReadInbox(InboxItem* row) {
    const InboxData& mail = row->getInboxData();
    if (mail.read) {
        return;
    }
    // Marked at once, so that opening it again before the answer does not count it twice.
    row->setRead(true);
    fetch(command("readMessage").add("id", mail.id),
          [this, id = mail.id](const Fields& answer) { responseReadInbox(id, answer); });
}

void GMInboxUI::responseReadInbox(const std::string& mailId, const Fields& answer) {
    if (!answer.succeeded()) {
        if (auto* row = findRow(mailId)) {
            row->setRead(false);
        }
        return;
    }
    int& unread = myData().unreadInbox;
    unread = std::max(unread, 1) - 1;
    if (auto* scene = GMSupport::getCurrentScene()) {
        scene->doAlertNewInbox(unread);
    }
}

void GMInboxUI::requestDelInbox(const std::string& mailId) {
    fetch(command("deleteMessage").add("id", mailId),
          [this, mailId](const Fields& answer) { responseDelInbox(mailId, answer); });
}

void GMInboxUI::responseDelInbox(const std::string& mailId, const Fields& answer) {
    if (answer.empty()) {
        return;
    }
    if (!answer.succeeded()) {
        GMEngine::getInstance().displayMessage(text("inbox_del_error"));
        return;
    }
    getGMSceneTarget()->showGMToast(text("inbox_del_success"), 2);
    if (auto* row = findRow(mailId)) {
        std::erase(rows_, row);
        list_->removeItem(row);
        list_->layOut();
    }
}

GMInboxUI::InboxItem* GMInboxUI::findRow(const std::string& mailId) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const InboxItem* row) { return row->getInboxData().id == mailId; });
    return found == rows_.end() ? nullptr : *found;
}

}  // namespace vedo
