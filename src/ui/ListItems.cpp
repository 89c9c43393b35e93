/*
 * Lays out list rows whose height follows their text: labels are made and measured first, then the
 * row or item is sized to fit them.
 */
#include "ui/ListItems.h"

#include <algorithm>
#include <cmath>

namespace vedo {
namespace {

constexpr float kCellPadding = 20;

}  // namespace

void fillRow(GMImageViewFrame* row, Size minimum, std::span<const Column> columns,
             const std::vector<Cell>& cells) {
    Size size = minimum;
    std::vector<engine::Label*> labels;
    // Surplus cells or columns are ignored.
    for (std::size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
        TextStyle style = cells[i].style;
        style.align = engine::Align::Centre;
        (columns[i].wraps ? style.wrapWidth : style.fitWidth) = columns[i].width;
        const auto* label = labels.emplace_back(addLabel(row, cells[i].text, style, {columns[i].centre, 0}));
        // A label 50 high needs 70, which raises a minimum of 60.
        size.height = std::max(size.height, std::floor(label->size().height + kCellPadding));
    }
    // A second pass, because the row's height is known only after the last label.
    for (auto* label : labels) {
        label->setY(size.height / 2);
    }
    row->loadBox(kClearBox, size);
}

Ref<GMImageViewFrame> makeTextItem(std::string content, float width, float wrapWidth, float padding) {
    auto label = makeLabel(std::move(content), {.anchor = engine::kAnchorLeft, .wrapWidth = wrapWidth});
    auto item = engine::make<GMImageViewFrame>();
    item->loadBox(kClearBox, {width, label->size().height + padding});
    // A width of 600 and a wrap width of 560 start the text at 20.
    item->addAt(std::move(label), {(width - wrapWidth) / 2, item->size().height / 2});
    return item;
}

}  // namespace vedo
