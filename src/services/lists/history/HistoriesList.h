#pragma once

#include <array>
#include <optional>
#include <string>

#include "services/lists/ListPopup.h"

namespace vedo {

/// The transactions in one currency, a page at a time, above the bar that turns the pages.
class HistoriesList : public engine::Node {
public:
    static constexpr int kPageLength = 15;
    /// The pages that "<<", three numbers and ">>" lead to; -1 leads nowhere.
    using PageBar = std::array<int, 5>;

    /// `popup` is to be its parent; `assetName` is the service's word for the currency.
    HistoriesList(const ListPopup* popup, std::string assetName);

    void requestItemListData();
    void cbResponseListItem(const Fields& answer);
    void onClickPageTab(const GMTabButton* tapped);
    void refreshPageIndex(int transactionCount);

    /// Nothing for a page beyond the last.
    static std::optional<PageBar> pageBar(int page, int lastPage);

private:
    struct PageButton {
        GMTabButton* tab = nullptr;
        engine::Label* caption = nullptr;
    };

    void buildPageBar();

    const ListPopup* popup_;
    std::string assetName_;
    int page_ = 0;
    std::array<PageButton, PageBar().size()> buttons_;
    GMWaitNode* spinner_;
    engine::ListView* list_;
};

}  // namespace vedo
