#include "entry/lobby/GMTabButtonLobby.h"

#include "common/GMCommon.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr TextStyle kBetStyle{.font = kFontSystem3Bold, .size = 26, .fitWidth = 124};
constexpr Color kGoldText{233, 196, 11};
constexpr Color kOpenOutline{82, 41, 40};
constexpr Color kClosedTint{77, 77, 77};
/// Far lighter than the darkened picture, as a closed tab must be read to be chosen.
constexpr Color kClosedText{190, 190, 190};

}  // namespace

GMTabButtonLobby::GMTabButtonLobby() : valueLabel(addLabel(this, "", kBetStyle, {70, 30})) {
    showLook(true);
}

void GMTabButtonLobby::setGMValue(int value) {
    Tab::setGMValue(value);
    valueLabel->setText(GMCommon::addDot(value));
}

void GMTabButtonLobby::showLook(bool closed) {
    const Color openText = isRealMoney ? kGoldText : engine::kWhite;
    setTint(closed ? kClosedTint : engine::kWhite);
    valueLabel->setTextColor(closed ? kClosedText : openText);
    valueLabel->setOutline(closed ? engine::kBlack : kOpenOutline, 1);
}

}  // namespace vedo
