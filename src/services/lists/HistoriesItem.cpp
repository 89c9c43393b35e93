#include "services/lists/HistoriesItem.h"

#include "common/GMCommon.h"
#include "net/Numbers.h"

namespace vedo {
namespace {

struct Column {
    float centre;
    float width;
    /// A date or an amount is set smaller rather than broken.
    bool wraps;
};

constexpr Column kColumns[] = {
    {112.53F, 215, false}, {472.48F, 481, true}, {820.1F, 190, false}, {1020.85F, 190, false}};

}  // namespace

void HistoriesUI::HistoriesItem::refreshWithStringData(const std::array<std::string, kColumnCount>& texts,
                                                       const std::array<Color, kColumnCount>& colors,
                                                       bool bold) {
    float height = 45;
    for (std::size_t index = 0; index < kColumnCount; ++index) {
        const Column& column = kColumns[index];
        TextStyle style{.font = bold ? kFontSystem3Bold : kFontSystem3Medium,
                        .color = colors[index],
                        .align = engine::Align::Centre};
        (column.wraps ? style.wrapWidth : style.fitWidth) = column.width;
        const auto* label = addLabel(this, texts[index], style, {column.centre, 0});
        height = std::max(height, std::floor(label->size().height + 20));
    }
    for (const auto& label : children()) {
        label->setY(height / 2);
    }
    loadBox(kClearBox, {1123, height});
}

void HistoriesUI::HistoriesItem::refreshwithInboxData(const HistoriesValue& transaction) {
    refreshWithStringData({GMCommon::GetDateByMillisecs(saturatingMultiply(transaction.createdTime, 1000)),
                           transaction.description, GMCommon::addDot(transaction.exchangeValue),
                           GMCommon::addDot(transaction.closingValue)},
                          {engine::kWhite, engine::kWhite, engine::kYellow, engine::kYellow}, false);
}

}  // namespace vedo
