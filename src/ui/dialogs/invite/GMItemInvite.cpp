/*
 * Builds a row of fixed size with a name, an amount, a coin and a tick that is set at first, then
 * fills it from a player's data.
 */
#include "ui/dialogs/invite/GMItemInvite.h"

#include "common/GMCommon.h"
#include "common/GMDocsdk.h"

namespace vedo {
namespace {

constexpr Size kRowSize{410, 55};
constexpr float kMiddle = kRowSize.height / 2;
constexpr std::size_t kMaxNameBytes = 12;

Art coin(bool gold) {
    return gold ? Art{kKeyGameData, "data_quan.png"} : Art{kKeySelectGame, "sl_xu.png"};
}

}  // namespace

GMItemInvite::GMItemInvite() {
    loadBox(kClearBox, kRowSize);
    name_ = addLabel(this, "", {.color = engine::kBlack, .anchor = engine::kAnchorLeft, .fitWidth = 145},
                     {6, kMiddle});
    money_ = addLabel(this, "", {.color = engine::kBlack, .anchor = engine::kAnchorRight, .fitWidth = 130},
                      {286, kMiddle});
    currency_ = addSprite(this, coin(false), {307, kMiddle});
    tick_ = addCheckBox(this, {373, kMiddle}, true, {});
}

void GMItemInvite::set(const GMUserInviteData& player, bool gold) {
    // Kept for the user name, which the invitation is sent with but the row does not show. The
    // other overload leaves this record as it was.
    player_ = player;
    set(player.displayName, player.money, gold);
}

void GMItemInvite::set(const std::string& name, std::int64_t money, bool gold) {
    name_->setText(GMCommon::cutString(name, kMaxNameBytes));
    money_->setText(GMCommon::addDot(money));
    // Needs both the flag and full mode; otherwise the other coin is shown.
    currency_->setFrame(frameOf(coin(gold && isFullMode())));
}

}  // namespace vedo
