#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/lists/ListPopup.h"

namespace vedo {

class HistoriesList;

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

protected:
    void onEnter() override;

private:
    void initTabQuan() { addCurrency("Quan", "gold"); }
    void initTabXu() { addCurrency("Xu", "chip"); }
    void addCurrency(const std::string& caption, const std::string& assetName);

    std::vector<HistoriesList*> lists_;
};

}  // namespace vedo
