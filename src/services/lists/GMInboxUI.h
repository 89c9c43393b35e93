#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/lists/ListPopup.h"

namespace vedo {

/// The mailbox; its list is fetched once.
class GMInboxUI : public ListPopup {
public:
    /// Times are in epoch milliseconds.
    struct InboxData {
        bool read = false;
        std::string receiver{};
        std::string sender{};
        std::int64_t readTime = 0;
        std::int64_t sendTime = 0;
        std::string id{};
        std::string title{};
        std::string content{};
    };
    class InboxTitle;
    class InboxItem;

    static Ref<GMInboxUI> create(GMBaseScene* scene) { return engine::create<GMInboxUI>(scene); }
    bool init(GMBaseScene* scene);

protected:
    void onEnter() override { requestListInbox(); }

private:
    void requestListInbox();
    void responseListInbox(const Fields& answer);
    void createInboxWithData(InboxData mail);
    void callbackTouchItems(InboxItem* tapped);

    void requestReadInbox(InboxItem* row);
    void responseReadInbox(const std::string& mailId, const Fields& answer);
    void requestDelInbox(const std::string& mailId);
    void responseDelInbox(const std::string& mailId, const Fields& answer);
    InboxItem* findRow(const std::string& mailId) const;

    engine::ListView* list_ = nullptr;
    std::vector<InboxItem*> rows_;
    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo
