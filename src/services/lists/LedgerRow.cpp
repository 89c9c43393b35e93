#include "services/lists/LedgerRow.h"

#include "ui/ListItems.h"

namespace vedo {
namespace {

using engine::kWhite;
using engine::kYellow;

constexpr Size kSmallestSize{LedgerRow::kWidth, 45};
constexpr std::size_t kDescription = 1;

}  // namespace

bool LedgerRow::init() {
    loadBox(kClearBox, kSmallestSize);
    setTouchable(true);
    return true;
}

void LedgerRow::refreshWithStringData(const std::array<std::string, 4>& texts,
                                      const std::array<Color, 4>& colors, bool bold) {
    std::vector<Column> columns;
    std::vector<Cell> cells;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        columns.push_back({columnX[index], columnWidth[index], index == kDescription});
        cells.push_back(
            {texts[index], {.font = bold ? kFontSystem3Bold : kFontSystem3Medium, .color = colors[index]}});
    }
    fillRow(this, kSmallestSize, columns, cells);
}

void LedgerRow::showCaptions(const std::array<std::string, 4>& captions) {
    refreshWithStringData(captions, {kWhite, kWhite, kWhite, kWhite}, true);
}

void LedgerRow::showEntry(const std::array<std::string, 4>& texts) {
    refreshWithStringData(texts, {kWhite, kWhite, kYellow, kYellow}, false);
}

}  // namespace vedo
