/*
 * Shows one currency's transactions a page at a time. Tapping a page button stores its target in
 * page_ and sends a request; the answer refills the rows, and its total count redraws the bar
 * around page_. The popup carries the requests, so it must outlive this list. Each button keeps
 * the page it leads to as its GM value, counted from 0, while the captions count from 1.
 */
#include "services/lists/history/HistoriesList.h"

#include "services/Panels.h"
#include "services/lists/history/HistoriesItem.h"

namespace vedo {

HistoriesList::HistoriesList(const ListPopup* popup, std::string assetName)
    : popup_(popup),
      assetName_(std::move(assetName)),
      spinner_(addSpinner(this, kListSpinnerAt, 1)),
      list_(addList(this, {LedgerRow::kWidth, 352}, {49, 75})) {
    buildPageBar();
    // With a count of 0 the bar starts with page 1 open and the other four buttons dimmed and
    // untouchable.
    refreshPageIndex(0);
}

void HistoriesList::buildPageBar() {
    for (int index = 0; PageButton & button : buttons_) {
        auto* tab = addAt(engine::make<GMTabButton>(), {492.1 + 65 * index, 45}, 5);
        tab->setIndex(index++);
        tab->setSpriteOpen(kKeyPopups, "pop_inbox1.png");
        tab->setSpriteClose(kKeyPopups, "pop_inbox2.png");
        tab->Close();
        tab->onClick([this, tab] { onClickPageTab(tab); });
        button = {tab, addCaption(
                           tab, {},
                           {.font = kFontSystem3Bold, .size = 24, .color = engine::kYellow, .fitWidth = 48})};
    }
    buttons_.front().caption->setText("<<");
    buttons_.back().caption->setText(">>");
}

void HistoriesList::requestItemListData() {
    spinner_->startWait();
    // The skip is widened to 64 bits before the multiplication; with page_ at 2 it passes over the
    // first 30 rows.
    const Query query = ListPopup::command("fetch-user-transaction")
                            .add("limit", kPageLength)
                            .add("skip", std::int64_t{page_} * kPageLength)
                            .add("assetName", assetName_);
    popup_->fetch(query, [this, page = page_](const Fields& answer) {
        // The answer for a page that the player has left would show under the wrong number.
        if (page == page_) {
            cbResponseListItem(answer);
        }
    });
}

void HistoriesList::cbResponseListItem(const Fields& answer) {
    // Stopped before the check, so a failed exchange, which answers empty, ends the wait too and
    // leaves the old rows standing.
    spinner_->stopWait();
    if (!answer.hasMap("data")) {
        return;
    }
    const Fields data = answer.map("data");
    list_->clear();
    for (const Fields& item : data.maps("items")) {
        list_->append(engine::create<HistoriesUI::HistoriesItem>())
            ->refreshwithInboxData({item.int64("closingValue"), item.int64("createdTime"),
                                    item.text("description"), item.int64("exchangeValue")});
    }
    list_->layOut();
    if (data.hasList("items")) {
        refreshPageIndex(data.integer("count"));
    }
}

void HistoriesList::onClickPageTab(const GMTabButton* tapped) {
    if (tapped->IsOpen()) {
        return;
    }
    for (const PageButton& button : buttons_) {
        button.tab->Close();
    }
    // page_ changes before the request goes out, so that answers for the page just left no longer
    // match it.
    page_ = tapped->getGMValue();
    requestItemListData();
}

std::optional<HistoriesList::PageBar> HistoriesList::pageBar(int page, int lastPage) {
    if (page < 0 || page > lastPage) {
        return std::nullopt;
    }
    // The first page has no way back, so "<<" gets -1, and ">>" leads on only if there is a second
    // page.
    if (page == 0) {
        return PageBar{-1, 0, 1, 2, lastPage > 0 ? lastPage : -1};
    }
    if (page < lastPage) {
        return PageBar{0, page - 1, page, page + 1, lastPage};
    }
    // On the last page the numbers end with it: lastPage 5 gives 3, 4 and 5. The floor of 3 keeps
    // them from falling below 1: lastPage 1 gives 1, 2 and 3, of which refreshPageIndex disables 2
    // and 3.
    const int highest = std::max(lastPage, 3);
    return PageBar{0, highest - 2, highest - 1, highest, -1};
}

void HistoriesList::refreshPageIndex(int transactionCount) {
    // Rounds up to whole pages: 45 transactions give 2 as the last page, 46 give 3, and none at
    // all still gives page 0.
    const int lastPage = (std::max(transactionCount, 1) - 1) / kPageLength;
    const auto bar = pageBar(page_, lastPage);
    if (!bar) {
        return;
    }
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const auto [tab, caption] = buttons_[index];
        const int target = (*bar)[index];
        const bool exists = target >= 0 && target <= lastPage;
        // onClickPageTab reads this value back as the page to fetch.
        tab->setGMValue(target);
        tab->setTouchable(exists);
        tab->setOpacity(exists ? 255 : 150);
        // The three inner buttons carry numbers; the outer two keep their arrows and are not
        // opened here.
        if (index > 0 && index + 1 < buttons_.size()) {
            caption->setText(std::to_string(target + 1));
            target == page_ ? tab->Open() : tab->Close();
        }
    }
}

}  // namespace vedo
