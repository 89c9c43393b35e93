/*
 * Draws one row of the cash-out history, or its heading, as five text cells. A request is first
 * stored in the row and then turned into texts and colours through a single status table; both
 * kinds of row end in `refreshWithStringData`, which rebuilds the cells from nothing. The stored
 * request is also what a tap hands back to the dialog.
 */
#include "wallet/cashout/DestroyInboxItem.h"

#include <fmt/format.h>

#include "common/GMCommon.h"
#include "ui/ListItems.h"

namespace vedo {
namespace {

using engine::kRed;
using engine::kWhite;
using engine::kYellow;

constexpr Size kLeastRow{1123, 45};
constexpr Column kLayout[] = {{112.53, 215}, {332.48, 210}, {549.72, 210}, {788.1, 250}, {1020.85, 190}};

// The defaults are the look of an unknown status: no text and a transparent colour.
struct StatusLook {
    const char* name = "";
    Color color = engine::kTransparent;
    const char* description = "";
};

// The status is the index into the table, so the order of the entries matters: 0 and 1 both wait,
// 2 is `kPaid`, and 4 is a request the player cancelled. A status of -1 or 5 is out of range and
// gets the default look.
StatusLook lookOf(int status) {
    constexpr StatusLook kWaiting{"Chờ duyệt", kYellow, "Hệ thống đang xử lý"};
    constexpr std::array<StatusLook, 5> kLooks{{
        kWaiting,
        kWaiting,
        {"Đã trả thưởng", {0, 255, 81}, "Hoàn tất!"},
        {"GD vi phạm", kRed, "Đơn hàng vi phạm quy định của BQT"},
        {"Đã hoàn trả", kRed, "Bạn đã hủy mua hàng"},
    }};
    return status >= 0 && status < std::ssize(kLooks) ? kLooks[static_cast<std::size_t>(status)]
                                                      : StatusLook{};
}

}  // namespace

bool DebugDorovuUI::DestroyInboxItem::init() {
    loadBox(kClearBox, kLeastRow);
    setTouchable(true);
    return true;
}

void DebugDorovuUI::DestroyInboxItem::refreshWithStringData(const std::array<std::string, kColumns>& texts,
                                                            const std::array<Color, kColumns>& colors,
                                                            bool bold) {
    // A row can be refreshed again, and the old cells would otherwise stay under the new ones.
    removeChildren();
    std::vector<Cell> cells;
    for (std::size_t n = 0; n < kColumns; ++n) {
        cells.push_back(
            {texts[n], {.font = bold ? kFontSystem3Bold : kFontSystem3Medium, .color = colors[n]}});
    }
    fillRow(this, kLeastRow, kLayout, cells);
}

void DebugDorovuUI::DestroyInboxItem::refreshwithInboxData(DestroyInboxValue request) {
    request_ = std::move(request);
    const int status = request_.status;
    const bool hasResult = !request_.resultCode.empty() && !request_.resultSerial.empty();
    // Status 2 can still be tapped, to send the code; 3 and 4 cannot, as there is nothing left to
    // cancel.
    setTouchable(status <= kPaid);
    // A response time below 1 means no answer yet and shows as dashes. The code and serial replace
    // the status description only when both are present.
    refreshWithStringData(
        {request_.displayName, GMCommon::GetDateByMillisecs(request_.requestTime),
         request_.responseTime < 1 ? "--/--/--" : GMCommon::GetDateByMillisecs(request_.responseTime),
         hasResult ? resultText(request_) : lookOf(status).description, getDecsStatus(status)},
        {kYellow, kWhite, kWhite, status == kPaid ? kYellow : kWhite, getColorStatus(status)},
        /*bold=*/false);
}

std::string DebugDorovuUI::DestroyInboxItem::getDecsStatus(int status) {
    return lookOf(status).name;
}

Color DebugDorovuUI::DestroyInboxItem::getColorStatus(int status) {
    return lookOf(status).color;
}

std::string DebugDorovuUI::DestroyInboxItem::resultText(const DestroyInboxValue& request) {
    return fmt::format("Code : {}\nSerial : {}", request.resultCode, request.resultSerial);
}

}  // namespace vedo
