#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/Fields.h"
#include "ui/dialogs/GMDialogExtend.h"
#include "ui/widgets/tabs/TabRow.h"

namespace vedo {

/// The cash-out window, in which gold is exchanged for rewards: two tabs of rewards, and the history
/// of the player's requests, where one that still waits can be taken back. Hidden at first.
class DebugDorovuUI : public GMDialogExtend {
public:
    /// A reward. One without an id only fills up a row.
    struct DestroyItemsValue {
        std::string displayName{};
        std::string name{};
        /// In gold.
        std::int64_t price = 0;
        /// The URL of its picture.
        std::string image{};
        std::int64_t amount = 0;
        std::string code{};
        std::string id{};
        /// 1 for a phone card; any other for goods.
        int type = 0;

        bool operator==(const DestroyItemsValue&) const = default;
    };

    /// One request of the history. Times are in epoch milliseconds.
    struct DestroyInboxValue {
        std::string displayName{};
        std::int64_t price = 0;
        std::int64_t amount = 0;
        std::string code{};
        std::string id{};
        std::int64_t userId = 0;
        std::int64_t requestTime = 0;
        /// Below 1 until it is answered.
        std::int64_t responseTime = 0;
        std::string resultCode{};
        std::string resultSerial{};
        int type = 0;
        int status = 0;
    };

    class DestroyItemsRoot;
    class DestroyItems1;
    class DestroyItems2;
    class DestroyInboxItem;

    static Ref<DebugDorovuUI> create(GMBaseScene* scene) { return engine::create<DebugDorovuUI>(scene); }
    bool init(GMBaseScene* scene);

    void show() override;

protected:
    void onEnter() override;

private:
    using Rewards = std::vector<DestroyItemsValue>;
    /// The rewards of one row.
    using Group = std::span<const DestroyItemsValue>;
    using RowBuilder = void (DebugDorovuUI::*)(Group);
    using TileBuilder = Ref<DestroyItemsRoot> (DebugDorovuUI::*)(const DestroyItemsValue&);

    struct RewardTab {
        engine::ListView* list = nullptr;
        GMWaitNode* spinner = nullptr;
        /// What the rows were built from.
        Rewards shown{};
    };

    void onClickTab(int tab) { Open(tab); }
    void Open(int tab);
    /// Shows the service's reason for a refusal. True when it agreed.
    static bool accepts(const Fields& answer);

    // --- Rewards
    void initTab1(engine::Node* page) { cards_ = initRewardTab(page); }
    void initTab2(engine::Node* page) { goods_ = initRewardTab(page); }
    static RewardTab initRewardTab(engine::Node* page);
    void requestItemListData();
    void cbResponseListItem(const Fields& answer);
    void loadData1() { loadRows(cards_, mVecDatas1, &DebugDorovuUI::initGroupItem1); }
    void loadData2() { loadRows(goods_, mVecDatas2, &DebugDorovuUI::initGroupItem2); }
    void loadRows(RewardTab& tab, const Rewards& rewards, RowBuilder buildRow);
    void initGroupItem1(Group group) { appendRow(cards_, group, &DebugDorovuUI::createItem1, 144); }
    void initGroupItem2(Group group) { appendRow(goods_, group, &DebugDorovuUI::createItem2, 143); }
    void appendRow(const RewardTab& tab, Group group, TileBuilder buildTile, float tileY);
    Ref<DestroyItemsRoot> createItem1(const DestroyItemsValue& reward);
    Ref<DestroyItemsRoot> createItem2(const DestroyItemsValue& reward);
    Ref<DestroyItemsRoot> fillTile(Ref<DestroyItemsRoot> tile, const DestroyItemsValue& reward);
    void cbDestroyItem(const DestroyItemsValue& reward);
    void openPhoneActivation();
    void cbRequestDestroyItem(const std::string& itemId);
    void cbResponseDestroyItem(const Fields& answer);

    // --- History
    void initTab3(engine::Node* page);
    void requestItemInboxData();
    void cbResponseListInbox(const Fields& answer);
    void initGroupItem3(const std::vector<DestroyInboxValue>& requests);
    void cbClickInbox(const DestroyInboxValue& request);
    void cbRequestCancelItem(const std::string& id);
    void cbResponseCancelItem(const Fields& answer);

    /// The phone cards and the goods, each padded to whole rows. Once both are known they are kept
    /// until the program ends.
    static Rewards mVecDatas1;
    static Rewards mVecDatas2;

    TabRow tabs_{[this](int tab) { onClickTab(tab); }};
    std::vector<engine::Node*> pages_;
    RewardTab cards_;
    RewardTab goods_;
    engine::ListView* history_ = nullptr;
    GMWaitNode* historySpinner_ = nullptr;
};

}  // namespace vedo
