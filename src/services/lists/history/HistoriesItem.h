#pragma once

#include "services/lists/LedgerRow.h"
#include "services/lists/history/HistoriesUI.h"

namespace vedo {

/// A transaction's time, description, change and closing balance, or the heading above them.
class HistoriesUI::HistoriesItem : public LedgerRow {
public:
    void refreshwithInboxData(const HistoriesValue& transaction);
};

}  // namespace vedo
