#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Query.h"
#include "net/Fields.h"
#include "ui/dialogs/GMDialogExtend.h"
#include "ui/widgets/tabs/TabRow.h"

namespace vedo {

/// A full panel of pages, one to a tab, such as those filled from the content service.
class ListPopup : public GMDialogExtend {
public:
    /// The start of a request to the content service.
    static Query command(std::string_view name);
    /// The scene, and with it this popup, lives until the answer; a failed exchange gives an empty one.
    void fetch(const Query& query, std::function<void(const Fields&)> onAnswer) const;

    /// Gives the tab its open look and shows its page alone; it closes no other tab.
    void Open(GMTabButton* tab);
    void onClickTab(const GMTabButton* tab) { tabButtons.onClickTab(tab); }

protected:
    TabRow& tabs() { return tabButtons; }

    /// Pages belong to the tabs in the order of adding.
    template <class Page>
    Page* addPage(Ref<Page> page) {
        page->setCascadesOpacity(true);
        tabPages.push_back(page.get());
        return add(std::move(page));
    }
    /// A page that scrolls one text beside a column of tabs. Returns the box that holds the text.
    engine::Widget* addTextPage(const std::string& content, float wrapWidth, bool showsScrollBar);

private:
    TabRow tabButtons{[this](int index) { Open(tabButtons.tabs()[static_cast<std::size_t>(index)].get()); }};
    std::vector<engine::Node*> tabPages;
};

}  // namespace vedo
