/*
 * Builds the parts of a seat once, in the constructor, and afterwards changes just their
 * visibility, text and art. Several states have no field of their own: a marker's visibility is
 * the state. The turn countdown is an action on the ring, with the time-out callback as its last
 * step, so stopping the ring's actions also cancels the callback. Touches on the invite button and
 * the avatar end in virtual handlers, which here write a log line and which a subclass extends.
 */
#include "chan/seat/GMBaseUser.h"

#include <fmt/format.h>

#include "common/GMCommon.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "ui/Layout.h"
#include "ui/widgets/GMAvatarCircles.h"

namespace vedo {
namespace {

constexpr int kHighestVip = 5;
constexpr std::size_t kNameBytes = 11;
/// A seat that is faded further than this takes no touches.
constexpr int kLeastLiveOpacity = 200;

}  // namespace

GMBaseUser::GMBaseUser() {
    setCascadesOpacity(true);
    inviteButton_ =
        add(GMButtonFrame::create(kKeyRes, "res_ingame_add1.png", kKeyRes, "res_ingame_add2.png"));
    buildAvatar();
    ownerMarker_ = addSprite(this, {kKeyRes, "res_user_chuphong.png"}, kBadgePosition);
    kickButton_ = addButton(
        this, {kKeySelectGame, "sl_kick.png"}, kBadgePosition, [this] { onKickUser(); }, 1);
    buildNamePlate();
    listenToButtons();
}

void GMBaseUser::buildAvatar() {
    avatar_ = add(engine::make<GMAvatarCircles>());
    avatarFrame_ = add(GMButtonFrame::create(kKeyRes, "res_vip0.png"));
    const Vec2 centre = avatarFrame_->size().centre();
    // The VIP text, the ring and the four markers below are children of the frame, so hiding the
    // frame hides them as well.
    vipText_ = avatarFrame_->addAt(engine::Sprite::create(), centre, 1);

    const Vec2 overFace = centre + Vec2{0, 5};
    ring_ = avatarFrame_->addAt(engine::ProgressTimer::create(frameOf({kKeyRes, "res_user_loading.png"}),
                                                              engine::ProgressTimer::Kind::Radial),
                                overFace);
    ring_->setPercent(100);
    ring_->setReversed(true);

    const auto addMarker = [&](const char* frame, int z) {
        return addSprite(avatarFrame_, {kKeyRes, frame}, overFace, z);
    };
    readyMarker_ = addMarker("res_user_ready.png", -1);
    pickerMarker_ = addMarker("res_user_choncai.png", -1);
    batBaoMarker_ = addMarker("res_user_batbao.png", -1);
    watchingMarker_ = addMarker("res_user_guest.png", -2);
}

void GMBaseUser::buildNamePlate() {
    constexpr TextStyle kStyle{.font = kFontSystem3Bold, .size = 20, .fitWidth = 132};
    namePlate_ = addSprite(this, {kKeyRes, "res_avartar_bg_name.png"}, {0, -95}, 5);
    namePlate_->setCascadesOpacity(true);
    nameLabel_ = addLabel(namePlate_, "", kStyle, {71.53, 39.62});
    moneyLabel_ = addLabel(namePlate_, "", kStyle, {71.53, 17.17});
    moneyLabel_->setTextColor(engine::kYellow);
}

void GMBaseUser::listenToButtons() {
    // Listens to the phases and not just to clicks, because the scale follows them: Began sets the
    // pressed scale, any other phase restores 1, and Ended also sends the invitation.
    inviteButton_->onTouch([this](engine::TouchPhase phase) {
        if (opacity() < kLeastLiveOpacity) {
            return;
        }
        inviteButton_->setScale(phase == engine::TouchPhase::Began ? kPressScale : 1.0F);
        if (phase == engine::TouchPhase::Ended) {
            onInviteUser();
        }
    });
    avatarFrame_->onClick([this] {
        if (opacity() >= kLeastLiveOpacity) {
            onGetInfoUser();
        }
    });
}

bool GMBaseUser::isTournamentTable() {
    return myData().zoneGroup == kLobbyZoneGDau;
}

void GMBaseUser::reset() {
    // This ends the actions run on the seat itself, including a subclass's timers. Any state that
    // such a timer was to restore must be reset by the subclass.
    stopActions();
    avatar_->resetAvatar();
    nextTURN();
    // The invite button is not in the list, so an empty seat can still offer it.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             avatar_, avatarFrame_, ownerMarker_, readyMarker_, pickerMarker_, batBaoMarker_, watchingMarker_,
             namePlate_, kickButton_}) {
        part->setVisible(false);
    }
    blockTouchMe(false);
}

// Undoes part of reset. The markers and the kick button stay as their own setters left them.
void GMBaseUser::showUserData() {
    avatar_->setVisible(true);
    avatarFrame_->setVisible(true);
    namePlate_->setVisible(true);
}

void GMBaseUser::setUserName(const std::string& name) {
    nameLabel_->setText(GMCommon::cutString(name, kNameBytes));
}

void GMBaseUser::setUserMoney(std::int64_t amount) {
    moneyLabel_->setText(GMCommon::addDot(amount));
}

void GMBaseUser::setUserVip(int level) {
    // An unknown level counts as no VIP: 6 or -1 gives the plain frame and no text.
    if (level < 0 || level > kHighestVip) {
        level = 0;
    }
    avatarFrame_->setArt({kKeyRes, fmt::format("res_vip{}.png", level)});
    vipText_->setVisible(level > 0);
    if (level > 0) {
        vipText_->setFrame(frameOf({kKeyRes, fmt::format("res_text_vip{}.png", level)}));
    }
}

void GMBaseUser::setUserAvatarUrl(const std::string& url) {
    avatar_->downloadAvatar(url);
}

void GMBaseUser::setOwner(bool on) {
    ownerMarker_->setVisible(on);
}

void GMBaseUser::setReady(bool on) {
    readyMarker_->setVisible(on);
}

void GMBaseUser::setDisplayChonCai(bool on, float seconds) {
    pickerMarker_->setVisible(on);
    if (on) {
        // Passing the same value twice starts the ring full. Switching the marker off also ends
        // whatever countdown is running.
        turnMe(seconds, seconds);
    } else {
        nextTURN();
    }
}

void GMBaseUser::turnMe(float seconds, float total) {
    // An earlier countdown would otherwise go on beside the new one and call the time-out too.
    ring_->stopActions();
    ring_->setVisible(true);
    // With 5 seconds left of 20 the ring starts at 25 percent and reaches 0 after those 5 seconds.
    // A total of 0 starts it empty and avoids the division.
    ring_->setPercent(total > 0 ? seconds * 100 / total : 0);
    ring_->run(act::sequence(act::progressTo(seconds, 0), act::call(timeoutCallback_)));
}

void GMBaseUser::nextTURN() {
    ring_->setVisible(false);
    // Hiding the ring is not enough, because the callback hangs on its action.
    ring_->stopActions();
}

void GMBaseUser::blockTouchMe(bool block) {
    // The kick button is not affected; it is controlled by its visibility.
    inviteButton_->setTouchable(!block);
    avatarFrame_->setTouchable(!block);
}

void GMBaseUser::setEnableKickUser(bool on) {
    // At a tournament table both on and off are ignored, so the button stays hidden as reset left
    // it.
    if (!isTournamentTable()) {
        kickButton_->setVisible(on);
    }
}

void GMBaseUser::onKickUser() {
    engine::log::debug("GMBaseUser::onKickUser");
}

void GMBaseUser::onInviteUser() {
    engine::log::debug("GMBaseUser::onInviteUser");
}

void GMBaseUser::onGetInfoUser() {
    engine::log::debug("GMBaseUser::onGetInfoUser");
}

}  // namespace vedo
