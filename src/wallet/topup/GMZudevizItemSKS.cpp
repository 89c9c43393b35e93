/*
 * Shows one SMS offer as a tile and passes its text to the phone. init makes four empty labels and
 * has to run before refreshWithValue, which stores a form and writes its cost, gold, text and
 * number into them. A press of the button sends the form that is stored at that moment.
 */
#include "wallet/topup/GMZudevizItemSKS.h"

#include <fmt/format.h>

#include "common/GMCommon.h"
#include "common/GMEngine.h"
#include "common/Texts.h"

namespace vedo {
namespace {

constexpr TextStyle kCostStyle{
    .font = kFontSystem3NarrowBold, .size = 26, .anchor = engine::kAnchorRight, .fitWidth = 130};
constexpr TextStyle kGoldStyle{.font = kFontSystem3NarrowBold,
                               .size = 26,
                               .color = engine::kYellow,
                               .anchor = engine::kAnchorLeft,
                               .fitWidth = 118};
constexpr TextStyle kSmsStyle{.font = kFontSystem3NarrowBold, .size = 28, .fitWidth = 256};

}  // namespace

bool GMZudevizItemSKS::init() {
    buildTile({kKeyGameData, "data_kapz1.png", "data_kapz2.png"}, [this] { onProcess(); });
    cost_ = addLabel(this, "", kCostStyle, {151.69, 205.14});
    gold_ = addLabel(this, "", kGoldStyle, {163.06, 205.14});
    body_ = addLabel(this, "", kSmsStyle, {150.45, 165.52});
    number_ = addLabel(this, "", kSmsStyle, {150.45, 127.04});
    return true;
}

void GMZudevizItemSKS::refreshWithValue(SKS_DATA form) {
    // The form is moved away here, so the lines below have to read form_ and not the parameter.
    setSKS_DATA(std::move(form));
    cost_->setText(fmt::format("{} {} =", packText("messFormB"), GMCommon::convertMoney(form_.amount)));
    gold_->setText(GMCommon::convertMoney(form_.quan) + " Quan");
    body_->setText(form_.body);
    number_->setText(form_.number);
}

void GMZudevizItemSKS::onProcess() const {
    GMEngine::getInstance().sendSKS(form_.number, form_.body);
}

}  // namespace vedo
