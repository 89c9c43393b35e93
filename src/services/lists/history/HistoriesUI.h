#pragma once

#include <cstdint>
#include <string>

#include "services/lists/history/HistoriesList.h"

namespace vedo {

/// The changes of the player's balances, with a list for each currency.
class HistoriesUI : public ListPopup {
public:
    struct HistoriesValue {
        /// The balance afterwards.
        std::int64_t closingValue = 0;
        /// In epoch seconds.
        std::int64_t createdTime = 0;
        std::string description{};
        /// Negative for a loss.
        std::int64_t exchangeValue = 0;
    };
    class HistoriesItem;

    static Ref<HistoriesUI> create(GMBaseScene* scene) { return engine::create<HistoriesUI>(scene); }
    bool init(GMBaseScene* scene);

    // The gold list, which only the full mode has.
    void requestItemListDataQuan() { gold_->requestItemListData(); }
    void cbResponseListItemQuan(const Fields& answer) { gold_->cbResponseListItem(answer); }
    void onClickPageTabQuan(const GMTabButton* tapped) { gold_->onClickPageTab(tapped); }
    void refreshPageIndexQuan(int count) { gold_->refreshPageIndex(count); }

    // The chip list.
    void requestItemListDataXu() { chip_->requestItemListData(); }
    void cbResponseListItemXu(const Fields& answer) { chip_->cbResponseListItem(answer); }
    void onClickPageTabXu(const GMTabButton* tapped) { chip_->onClickPageTab(tapped); }
    void refreshPageIndexXu(int count) { chip_->refreshPageIndex(count); }

protected:
    void onEnter() override;

private:
    void initTabQuan() { gold_ = addCurrency("Quan", "gold"); }
    void initTabXu() { chip_ = addCurrency("Xu", "chip"); }
    HistoriesList* addCurrency(const std::string& caption, const std::string& assetName);

    HistoriesList* gold_ = nullptr;
    HistoriesList* chip_ = nullptr;
};

}  // namespace vedo
