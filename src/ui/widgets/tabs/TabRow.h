#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/tabs/GMTabButton.h"

namespace vedo {

struct TabArt {
    std::string sheet{};
    std::string open{};
    std::string closed{};

    /// The common naming: "<name>2.png" open and "<name>1.png" closed.
    static TabArt named(const std::string& sheet, const std::string& name) {
        return {sheet, name + "2.png", name + "1.png"};
    }
};

/// The blank tab, which takes a caption.
inline const TabArt kBlankTab{kKeyPopups, "pop_news1.png", "pop_news2.png"};

/// Shows the page of that index and hides the others.
template <class Pages>
void showOnly(const Pages& pages, int index) {
    int n = 0;
    for (const auto& page : pages) {
        page->setVisible(n++ == index);
    }
}

/// Tabs of which one is open, numbered in the order of adding. It is a member of the popup that shows
/// them, not a node.
class TabRow {
public:
    /// `onSelect` hears the index of each tab that `select` or the player opens; a tap on the open tab
    /// does nothing.
    explicit TabRow(std::function<void(int index)> onSelect) : onSelect_(std::move(onSelect)) {}
    TabRow(const TabRow&) = delete;
    TabRow& operator=(const TabRow&) = delete;

    /// Where the tabs stand along the top of a large window.
    static engine::Vec2 topSlot(int index) { return {164.6 + 240 * index, 520}; }

    /// A closed tab, named after its closed picture.
    GMTabButton* add(engine::Node* parent, const TabArt& art, engine::Vec2 position);
    /// In the next of the top slots.
    GMTabButton* add(engine::Node* parent, const TabArt& art) { return add(parent, art, topSlot(size())); }
    /// For the caller to place, as in a list.
    engine::Ref<GMTabButton> make(const TabArt& art);
    /// Forgets the tabs; it does not remove them from their parent.
    void clear();

    /// Opens that tab and closes the others. An index without a tab is ignored.
    void select(int index);
    /// The same without telling the handler.
    void markOpen(int index);
    void onClickTab(const GMTabButton* tapped);
    /// -1 while none is open.
    int selected() const;

    int size() const { return static_cast<int>(tabs_.size()); }
    const std::vector<engine::Ref<GMTabButton>>& tabs() const { return tabs_; }

private:
    std::function<void(int)> onSelect_;
    std::vector<engine::Ref<GMTabButton>> tabs_;
};

}  // namespace vedo
