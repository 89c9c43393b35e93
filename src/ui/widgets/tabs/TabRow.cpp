#include "ui/widgets/tabs/TabRow.h"

#include <algorithm>

namespace vedo {

GMTabButton* TabRow::add(engine::Node* parent, const TabArt& art, engine::Vec2 position) {
    return parent->addAt(make(art), position);
}

engine::Ref<GMTabButton> TabRow::make(const TabArt& art) {
    auto tab = engine::make<GMTabButton>();
    tab->setName(art.closed);
    tab->setIndex(size());
    tab->setSpriteOpen(art.sheet, art.open);
    tab->setSpriteClose(art.sheet, art.closed);
    tab->Close();
    tab->onClick([this, tapped = tab.get()] { onClickTab(tapped); });
    return tabs_.emplace_back(std::move(tab));
}

void TabRow::clear() {
    for (const auto& tab : std::exchange(tabs_, {})) {
        tab->onClick({});
    }
}

void TabRow::select(int index) {
    if (index >= 0 && index < size()) {
        markOpen(index);
        onSelect_(index);
    }
}

void TabRow::markOpen(int index) {
    for (const auto& tab : tabs_) {
        tab->getIndex() == index ? tab->Open() : tab->Close();
    }
}

void TabRow::onClickTab(const GMTabButton* tapped) {
    if (!tapped->IsOpen()) {
        select(tapped->getIndex());
    }
}

int TabRow::selected() const {
    const auto open = std::find_if(tabs_.begin(), tabs_.end(), [](const auto& tab) { return tab->IsOpen(); });
    return open == tabs_.end() ? -1 : (*open)->getIndex();
}

}  // namespace vedo
