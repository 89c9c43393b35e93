#include "services/lists/InboxItem.h"

#include "services/Panels.h"
#include "ui/GMBaseScene.h"

namespace vedo {
namespace {

constexpr Size kStripSize{1123, 57};
constexpr float kContentPadding = 100;

}  // namespace

GMInboxUI::InboxTitle::InboxTitle() {
    const Vec2 middle = kStripSize.centre();
    loadBox({kKeyPopups, "pop_inbox2.png"}, kStripSize);
    closedLook_ = addBox(this, {kKeyPopups, "pop_inbox1.png"}, kStripSize, middle);
    title_ = addLabel(this, {},
                      {.font = kFontSystem3Bold, .size = 23, .anchor = engine::kAnchorLeft, .fitWidth = 830},
                      {29, middle.y});
    date_ = addLabel(this, {}, {.font = kFontSystem3Bold, .size = 23, .anchor = engine::kAnchorRight},
                     {1090, middle.y});
}

void GMInboxUI::InboxTitle::loadData(const std::string& title, std::int64_t sendTime) {
    title_->setText(cutAfterWord(title, 80));
    date_->setText(GMCommon::GetDateByMillisecs(sendTime));
}

GMInboxUI::InboxItem::InboxItem() {
    loadBox(kClearBox, kStripSize);
    strip_ = addAt(engine::make<InboxTitle>(), kStripSize.centre());
    onPress(
        strip_, [this] { CallbackTouchItem(this); }, 1);
    content_ = addLabel(this, {}, {.anchor = engine::kAnchorLeft, .wrapWidth = 1020}, {46, 0});
    deleteButton_ =
        addButton(this, {kKeyPopups, "pop_inbox_del.png"}, {1077.59, 42.14}, [this] { callBackDelItem(); });
    doClose();
}

void GMInboxUI::InboxItem::createInboxWithData(InboxData mail) {
    mail_ = std::move(mail);
    strip_->loadData(mail_.title, mail_.sendTime);
    content_->setText(text("inbox_sender") + mail_.sender + "\n\n" + mail_.content);
    content_->setY((content_->size().height + kContentPadding) / 2);
}

void GMInboxUI::InboxItem::unfold(bool open) {
    IsOpen = open;
    const float bodyHeight = open ? content_->size().height + kContentPadding : 0;
    setSize(kStripSize + Size{0, bodyHeight});
    strip_->setY(bodyHeight + kStripSize.height / 2);
    open ? strip_->doOpen() : strip_->doClose();
    content_->setVisible(open);
    deleteButton_->setVisible(open);
}

void GMInboxUI::InboxItem::callBackDelItem() {
    GMSceneTarget->showConfirmBox(text("inbox_del_title"), text("inbox_del_content"),
                                  [onDelete = Callback_DelItem, id = mail_.id] { onDelete(id); });
}

}  // namespace vedo
