/*
 * Builds the top bar when it enters a scene: the drop-down menu, the round of buttons, the
 * player's panel and the marquee, then the top-up window and the event handlers, which need a
 * target scene. Balances, names and profile data are read from the shared player record at the
 * moment they are shown, so an event here is mostly a signal to read that record again. The choice
 * of host and the full or basic mode decide which buttons exist and where things stand, and both
 * are looked at while building.
 */
#include "services/GMHeaderBarLayer.h"

#include "common/GMAudio.h"
#include "common/GMDocsdk.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/System.h"
#include "engine/web/Http.h"
#include "services/GMScrollMenu.h"
#include "services/VipBadge.h"
#include "services/account/GMUserMeInfoUI.h"
#include "services/lists/GMInboxUI.h"
#include "services/lists/rank/GMRankUI.h"
#include "ui/GMBaseScene.h"
#include "ui/actions/GMShake.h"
#include "wallet/TopUp.h"

namespace vedo {
namespace {

constexpr std::chrono::seconds kWebTimeout{30};
constexpr int kBarZ = 10;
constexpr Vec2 kSettingsBadgeAt{84, 84};
constexpr std::int64_t kCompactFrom = 1'000'000'000;

/// "<name>1.png", and "<name>2.png" while pressed.
ButtonArt barArt(const std::string& name, const char* sheet = kKeySelectGame) {
    return {sheet, name + "1.png", name + "2.png"};
}

/// Returns the count; its parent is the badge, hidden at first.
engine::Label* addMailBadge(engine::Node* button, Vec2 position) {
    auto* badge = addSprite(button, {kKeySelectGame, "sl_red.png"}, position);
    badge->setVisible(false);
    return addCaption(badge, "0", {.font = kFontSystem3Bold, .size = 20, .fitWidth = 26});
}

// The menu's checkbox passes whether it was pressed in its first look. That look is the one for
// sound being on, so true means the sound goes off, and both the audio and the stored setting take
// the negation.
void switchSound(bool turnOff) {
    engine::log::info("++++++++++ sound permission : {}", turnOff ? "off" : "on");
    GMAudio::getInstance().setEnableAudio(!turnOff);
    engine::settings::setBool(kSoundOn, !turnOff);
}

// Takes the same reversed flag as `switchSound`, but only stores the choice; nothing else happens
// at the press.
void switchInvitations(bool turnOff) {
    engine::log::info("++++++++++ invite permission : {}", turnOff ? "off" : "on");
    engine::settings::setBool(kInviteOn, !turnOff);
}

void openFanPage() {
    if (!serverConfig().fanpage.empty()) {
        engine::platform::openUrl(serverConfig().fanpage);
    }
}

/// A display name of five bytes or fewer is not one that a player chose.
std::string ownName() {
    // The length is tested after the cut, in bytes. A display name such as "Anna" has 4 bytes and
    // gives way to the user name, cut with the smaller limit of 10; "Sophia" has 6 and stays.
    const std::string displayName = GMCommon::cutString(myData().displayName, 15);
    return displayName.size() > 5 ? displayName : GMCommon::cutString(myData().userName, 10);
}

// A snapshot of the player record, taken anew for each opening of the profile. An account without
// a manual login shows a fixed label in place of its user name.
GMUserInfoData ownProfile() {
    const GM_ME_Data& me = myData();
    return {.userName = me.isManualLogin ? me.userName : "Facebook Login",
            .displayName = me.displayName,
            .uid = me.uid,
            .gold = me.gold,
            .chip = me.chip,
            .accountId = me.accountId,
            .exp = me.exp,
            .winCount = me.winCount,
            .playCount = me.playCount,
            .vip = me.vip,
            .vipPoint = me.vipPoint};
}

}  // namespace

GMHeaderBarLayer::GMHeaderBarLayer(GMBaseScene* scene) : GMSceneTarget(scene) {
    engine::http::setTimeouts(kWebTimeout, kWebTimeout);
}

// The host and the way back are set before the bar joins the scene, because entering a running
// scene triggers `onEnter`, and `buildButtons` and `buildMarquee` read the host there.
GMHeaderBarLayer* GMHeaderBarLayer::addTo(GMBaseScene* scene, Host host) {
    auto bar = create(scene);
    bar->setIsLobbyScene(host == Host::Lobby);
    bar->setCallBackQuit([scene] { scene->onBackButtonKey(); });
    return scene->add(std::move(bar), kBarZ);
}

// The labels and the marquee are built before the events are registered, since the handlers write
// to them without building anything. Without a target scene there is neither a top-up window nor
// an event to hear.
void GMHeaderBarLayer::onEnter() {
    buildMenu();
    buildButtons();
    buildAvatarPanel();
    buildMarquee();
    if (GMSceneTarget) {
        buildTopUpWindow();
        registerEvents();
    }
}

// The entries stand from top to bottom in the order they are pushed: back, mail, sound,
// invitations. The spacing of 60 is read when the menu opens, not when an entry is pushed.
void GMHeaderBarLayer::buildMenu() {
    menu_ = addAt(engine::make<GMScrollMenu>(), {1114.21, 609.07}, 10);
    menu_->setDistance2Item(60);
    menu_->pushBackButton(barArt("sl_back"), [this] {
        // Looked up at the press, so a callback set after the menu was built still counts.
        if (CallBackQuit) {
            CallBackQuit();
        }
    });
    auto* mail = menu_->pushBackButton(barArt("sl_email"), [this] { cbOpenInboxDialog(); });
    menuMailBadge = addMailBadge(mail, {166.18, 19.69});
    // The starting look must agree with the current state: the first look stands for on, and
    // `switchSound` relies on that.
    menu_->pushBackCheckbox(barArt("sl_soundwilloff"), barArt("sl_soundwillon"), switchSound,
                            GMAudio::getInstance().getEnableAudio());
    // A player who has never touched this entry counts as accepting invitations.
    menu_->pushBackCheckbox(barArt("sl_invite_off"), barArt("sl_invite_on"), switchInvitations,
                            engine::settings::getBool(kInviteOn, true));
}

GMButtonFrame* GMHeaderBarLayer::addBarButton(const ButtonArt& art, float x, Callback action) {
    auto* button = addButton(this, art, {x, 657}, std::move(action));
    GMCommon::autoScaleNode(button);
    return button;
}

void GMHeaderBarLayer::buildButtons() {
    auto* settings = addBarButton(barArt("sl_setting"), 1216, [this] { openMenu(); });
    settingsMailBadge = addMailBadge(settings, kSettingsBadgeAt);
    settingsMailBadge->setY(settingsMailBadge->position().y - 1);
    // The shaking runs on the badge, not on its count, and goes on while the badge is hidden. Each
    // round ends by placing the badge back at its spot, so that no offset from a shake is carried
    // into the next round.
    settingsMailBadge->parent()->run(
        act::forever(act::sequence(GMShake::create(1, 3), act::delay(2), act::place(kSettingsBadgeAt))));

    addBarButton(barArt("sl_rank"), 1116, [this] { cbOpenRankDialog(); });
    // The third place holds the way back in a lobby, the fan page in the full mode elsewhere, and
    // nothing otherwise. `buildMarquee` tests the same two conditions to decide whether it may use
    // the room.
    if (IsLobbyScene) {
        addBarButton(barArt("res_gameback", kKeyRes), 1016, [this] {
            GMSceneTarget->onBackButtonKey();
        })->setZ(444);
    } else if (isFullMode()) {
        addBarButton(barArt("data_facebook", kKeyGameData), 1016, openFanPage);
    }
}

void GMHeaderBarLayer::buildAvatarPanel() {
    auto* panel = addImage(this, {kKeySelectGame, "sl_avatarbg.png"}, {218.53, 645.26});
    onPress(
        panel, [this] { cbOpenKapDialog(); }, 1);
    GMCommon::autoScaleNode(panel);

    // The level is read once, here; none of the event handlers below changes the ring afterwards.
    auto* frame = panel->addAt(engine::make<VipBadge>(myData().vip), {-8.37, 46.94});
    frame->setScale(0.8F);
    avatarCircle = frame->portrait();
    onPress(frame, [this] { cbOpenUserInforDialog(); });

    nameLabel =
        addLabel(panel, ownName(),
                 {.font = kFontSystem3Bold, .size = 24, .anchor = engine::kAnchorLeft, .fitWidth = 208},
                 {59.37, 77.67});
    buildBalances(panel);
    addButton(panel, barArt("sl_kap"), {245.37, 33.33}, [this] { cbOpenKapDialog(); });
}

// The gold label is made in the basic mode too, only hidden, because `showBalances` writes to both
// labels without a check. The chips then move to the middle of the panel: y is 29.84 alone and
// 18.84 beneath the gold, and their icon shifts with them.
void GMHeaderBarLayer::buildBalances(engine::Node* panel) {
    const auto addBalance = [panel](Color color, float y) {
        return addLabel(panel, {},
                        {.font = kFontSystem3Bold,
                         .size = 24,
                         .color = color,
                         .anchor = engine::kAnchorLeft,
                         .fitWidth = 132},
                        {84.78, y});
    };
    const bool full = isFullMode();
    goldLabel = addBalance(engine::kYellow, 48.45F);
    goldLabel->setVisible(full);
    chipLabel = addBalance({191, 191, 191}, full ? 18.84F : 29.84F);
    if (full) {
        addSprite(panel, {kKeyGameData, "data_quan.png"}, {67.37, 49.33});
    }
    addSprite(panel, {kKeySelectGame, "sl_xu.png"}, {67.37, full ? 19.09 : 30.08});
    showBalances();
}

void GMHeaderBarLayer::buildMarquee() {
    // With no third button, the marquee takes its place.
    const bool wide = !isFullMode() && !IsLobbyScene;
    slideText = addAt(engine::make<GMClippingText>(), {wide ? 716 : 666, 655});
    slideText->initWithSpriteBG(engine::Sprite::create(
        frameOf({kKeyRes, wide ? "res_slide_mess_bg2.png" : "res_slide_mess_bg.png"})));
    GMCommon::autoScaleNode(slideText);

    const std::string& broadcast = GMCommon::getInstance().getServerMessageSlide();
    // The server's broadcast is shown in the full mode only. Without one, or in the basic mode,
    // four built-in texts run instead.
    if (isFullMode() && !broadcast.empty()) {
        disPlaySlideMessage(broadcast);
    } else {
        disPlaySlideMessageWithColor(
            {{text("sys_messnew1"), text("sys_messnew2"), text("sys_messnew3"), text("sys_messnew4")}});
    }
}

void GMHeaderBarLayer::buildTopUpWindow() {
    topUpUI = addTopUpWindow(GMSceneTarget);
}

void GMHeaderBarLayer::registerEvents() {
    GMSceneTarget->addGMEvent(kGMEventUpdateMyName, this, &GMHeaderBarLayer::onGMEventUpdateMyName);
    GMSceneTarget->addGMEvent(kGMEventUpdateMyMoney, this, &GMHeaderBarLayer::onGMEventUpdateMyMoney);
    GMSceneTarget->addGMEvent(kGMEventUpdateMyAvatar, this, &GMHeaderBarLayer::onGMEventUpdateMyAvatar);
    GMSceneTarget->addGMEvent(kGMEventBROADCAST_REFRESH_HEADER, this,
                              &GMHeaderBarLayer::onGMEventBROADCAST_REFRESH_HEADER);
    GMSceneTarget->addGMEvent(kGMEventALERT_INBOX, this, &GMHeaderBarLayer::onGMEventALERT_INBOX);
}

void GMHeaderBarLayer::openMenu() {
    if (!menu_->getIsOpenning()) {
        // The jackpot's bubble floats over the bar at this z, and would cover the first two entries.
        parent()->add(Ref(menu_), kZoderShadowExtend - 1);
        menu_->cbOpen();
    }
}

void GMHeaderBarLayer::cbOpenRankDialog() {
    GMSceneTarget->showPanel(rankUI);
}

void GMHeaderBarLayer::cbOpenInboxDialog() {
    GMSceneTarget->showPanel(inboxUI);
}

void GMHeaderBarLayer::cbOpenKapDialog() {
    // Null if the bar was built without a target scene; the press then does nothing.
    if (topUpUI) {
        topUpUI->show();
    }
}

void GMHeaderBarLayer::cbOpenUserInforDialog() {
    freshProfile()->show();
}

void GMHeaderBarLayer::cbOpenUserInfor2Dialog() {
    freshProfile()->show2();
}

// Creates the profile at the first use and keeps it for later ones, refilling it each time so that
// it shows the present balances and name. It lies two z-steps above the opened menu.
GMUserMeInfoUI* GMHeaderBarLayer::freshProfile() {
    if (!userInfoUI) {
        userInfoUI = GMSceneTarget->add(GMUserMeInfoUI::create(GMSceneTarget), kZoderShadowExtend + 1);
    }
    userInfoUI->refeshWithData(ownProfile());
    return userInfoUI;
}

void GMHeaderBarLayer::disPlaySlideMessage(const std::string& message) {
    if (slideText) {
        slideText->runWithText(message);
    }
}

void GMHeaderBarLayer::disPlaySlideMessageWithColor(const std::vector<GMClippingTextData>& items) {
    if (slideText) {
        slideText->runWithData(items);
    }
}

void GMHeaderBarLayer::setDisPlayName(const std::string& name) {
    nameLabel->setText(GMCommon::cutString(name, 10));
}

std::string GMHeaderBarLayer::convertMoney(std::int64_t amount) {
    return amount < kCompactFrom ? GMCommon::addDot(amount) : GMCommon::convertMoney(amount);
}

void GMHeaderBarLayer::showBalances() {
    goldLabel->setText(convertMoney(myData().gold));
    chipLabel->setText(convertMoney(myData().chip));
}

// The message's content is not used. Whoever sends this event must have changed the player record
// first, as `GMUserEditDisPlayName` does, or the old name is drawn again.
void GMHeaderBarLayer::onGMEventUpdateMyName(GMJsonMessage /*message*/) {
    setDisPlayName(myData().displayName);
}

void GMHeaderBarLayer::onGMEventUpdateMyMoney(GMJsonMessage /*message*/) {
    showBalances();
}

void GMHeaderBarLayer::onGMEventBROADCAST_REFRESH_HEADER(GMJsonMessage /*message*/) {
    if (isFullMode()) {
        disPlaySlideMessage(GMCommon::getInstance().getServerMessageSlide());
    }
}

// Keeps the badge in the menu and the one on the settings button in step. The visibility is set on
// the parent, the red sprite: with 3 unread both show "3", with 0 both disappear along with their
// count.
void GMHeaderBarLayer::onGMEventALERT_INBOX(GMJsonMessage message) {
    const int unread = message.readInt();
    for (auto* count : {menuMailBadge, settingsMailBadge}) {
        count->setText(GMCommon::intToStr(unread));
        count->parent()->setVisible(unread > 0);
    }
}

}  // namespace vedo
