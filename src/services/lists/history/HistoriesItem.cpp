/*
 * Turns one transaction into four texts in column order: time, description, change and closing
 * balance.
 */
#include "services/lists/history/HistoriesItem.h"

#include "common/GMCommon.h"
#include "net/Numbers.h"

namespace vedo {

void HistoriesUI::HistoriesItem::refreshwithInboxData(const HistoriesValue& transaction) {
    // Seconds become milliseconds, 1,700,000,000 giving 1,700,000,000,000; a product too large is
    // clamped instead of overflowing.
    showEntry({GMCommon::GetDateByMillisecs(saturatingMultiply(transaction.createdTime, 1000)),
               transaction.description, GMCommon::addDot(transaction.exchangeValue),
               GMCommon::addDot(transaction.closingValue)});
}

}  // namespace vedo
