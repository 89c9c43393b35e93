#include "wallet/cashout/DestroyInboxItem.h"

#include <algorithm>
#include <cmath>

#include "common/GMCommon.h"

namespace vedo {
namespace {

using engine::kRed;
using engine::kWhite;
using engine::kYellow;

constexpr Size kLeastRow{1123, 45};
constexpr std::array kColumnCentres{112.53F, 332.48F, 549.72F, 788.1F, 1020.85F};
constexpr std::array kColumnWidths{215.F, 210.F, 210.F, 250.F, 190.F};

struct StatusLook {
    const char* name = "";
    Color color = engine::kTransparent;
    const char* description = "";
};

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
    removeChildren();
    float height = kLeastRow.height;
    for (std::size_t n = 0; n < kColumns; ++n) {
        const auto* label = addLabel(this, texts[n],
                                     {.font = bold ? kFontSystem3Bold : kFontSystem3Medium,
                                      .color = colors[n],
                                      .align = engine::Align::Centre,
                                      .wrapWidth = kColumnWidths[n]},
                                     {kColumnCentres[n], 0});
        height = std::max(height, std::floor(label->size().height + 20));
    }
    for (const auto& label : children()) {
        label->setY(height / 2);
    }
    setSize({kLeastRow.width, height});
}

void DebugDorovuUI::DestroyInboxItem::refreshwithInboxData(DestroyInboxValue request) {
    request_ = std::move(request);
    const int status = request_.status;
    const bool hasResult = !request_.resultCode.empty() && !request_.resultSerial.empty();
    setTouchable(status <= kPaid);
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
