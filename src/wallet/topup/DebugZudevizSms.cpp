#include <fmt/format.h>

#include "common/Texts.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo {
namespace {

/// Only the first providers have a tab and a list.
constexpr int kSmsCarriers = 3;

}  // namespace

void DebugZudeviz::initSKS(engine::Node* page) {
    smsPrompt_ = addLabel(page, packText("sks_select"), {.font = kFontSystem3Title, .size = 40, .outline = 2},
                          {615, 200});
    for (int n = 0; n < kSmsCarriers; ++n) {
        const std::string stem = fmt::format("data_zudeviz{}", n + 1);
        auto* tab =
            carrierTabs_.add(page, {kKeyGameData, stem + "a.png", stem + "b.png"}, {385 + 230 * n, 400});
        // Until one is chosen all three are lit, and each of them takes the first tap.
        tab->Open();
        tab->setIsClose(true);
        smsLists_.push_back(addList(page, {1136, 250}, {42, 46}, engine::Axis::Horizontal));
        smsLists_.back()->setVisible(false);
    }
}

void DebugZudeviz::showSmsList(int carrier) {
    smsPrompt_->setVisible(false);
    showOnly(smsLists_, carrier);
}

void DebugZudeviz::push_back_SKS_DATA(SKS_DATA& form) {
    const auto rate = mMapDatasSKS.find(form.amount);
    const int carrier = findProvider(form.providerId);
    if (carrier < 0 || rate == mMapDatasSKS.end() || rate->second.gold == 0) {
        return;
    }
    form.quan = rate->second.gold;
    if (carrier < std::ssize(smsLists_)) {
        smsLists_[static_cast<std::size_t>(carrier)]
            ->append(engine::create<GMZudevizItemSKS>())
            ->refreshWithValue(form);
    }
}

}  // namespace vedo
