/*
 * Places a list inside a stretched background and sizes both by a number of rows. pushback fills
 * the list with buttons, each of which carries its own row's data and hands it to the owner's
 * callback when clicked.
 */
#include "ui/widgets/GMMenuSelect.h"

#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr Vec2 kBorder{10, 12};

}  // namespace

GMMenuSelect::GMMenuSelect(const Art& background, Size rowSize, int visibleRows)
    : GMImageViewFrame(background), rowSize_(rowSize), visibleRows_(visibleRows) {
    setNineSlice();
    setTouchable(true);
    list_ = addList(this, {}, kBorder);
    fitRows(visibleRows);
}

void GMMenuSelect::fitRows(int count) {
    const Size rows{rowSize_.width, rowSize_.height * static_cast<float>(count)};
    list_->setSize(rows);
    // The border counts on both sides: three rows of 200 by 40 make a list of 200 by 120 in a menu
    // of 220 by 144.
    setSize(rows + Size{kBorder.x, kBorder.y} * 2);
}

void GMMenuSelect::pushback(const std::vector<GMMenuSelectData>& rows, bool reportDefault) {
    if (rows.empty()) {
        return;
    }
    // This only shrinks the menu. Call clear before a longer list follows a short one, so that the
    // full height is back.
    if (std::ssize(rows) < visibleRows_) {
        fitRows(static_cast<int>(rows.size()));
    }
    list_->clear();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        appendRow(rows[n], n % 2 == 1);
    }
    if (const auto report = onSelect_; report && reportDefault) {
        // Reports default_ as the owner set it, without looking for it among the rows.
        report(default_);
    }
}

void GMMenuSelect::clear() {
    list_->clear();
    fitRows(visibleRows_);
}

void GMMenuSelect::appendRow(const GMMenuSelectData& row, bool odd) {
    auto* button = list_->append(engine::make<GMButtonFrame>(rowArt_));
    button->setNineSlice();
    button->setSize(rowSize_);
    button->setOpacity(odd ? 200 : 150);
    // The stripes are the rows' own; their texts stay solid.
    button->setCascadesOpacity(false);
    // The colour starts transparent and the size at 0, so the owner sets both before adding rows.
    // Without a font file the built-in font is used.
    addLabel(button, row.text,
             {.font = fontFile_.empty() ? kFontSystem3Medium : fontFile_.c_str(),
              .size = static_cast<float>(fontSize_),
              .color = fontColor_,
              .anchor = engine::kAnchorLeft},
             {18, rowSize_.height / 2});
    // The row is captured by value, since the caller's vector may be gone by the time of the
    // click.
    button->onClick([this, row] {
        // Without a callback a click does nothing, and the menu stays open.
        if (const auto report = onSelect_) {
            // Keeps the menu alive if the owner lets go of it in the callback, because setVisible
            // still follows.
            const Ref<GMMenuSelect> self(this);
            report(row);
            setVisible(false);
        }
    });
}

bool GMMenuSelect::touchBegan(const engine::Touch& touch) {
    const bool inside = GMImageViewFrame::touchBegan(touch);
    if (!inside) {
        setVisible(false);
    }
    return inside;
}

}  // namespace vedo
