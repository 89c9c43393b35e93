/*
 * Shows the screen where a player picks a zone or opens one of the side windows. init() sets the
 * background and may switch the account to chips; onEnter() builds the buttons and windows, fewer
 * of them when isFullMode() is false. Choosing a zone notes it in the account data, tells the
 * server and opens the lobby. Three static flags outlive the scene, so a return to it does not
 * repeat a prompt that was already spent.
 */
#include "entry/GMSelectGame.h"

#include "common/GMDocsdk.h"
#include "entry/login/GMLoginScene.h"
#include "net/GMConnection.h"
#include "net/GMSendData.h"
#include "services/GMHeaderBarLayer.h"
#include "services/account/GMUserEditDisPlayName.h"
#include "services/lists/GMHelpUI.h"
#include "services/lists/GMNewsUI.h"
#include "tournament/GMEventGDauUI.h"
#include "ui/Router.h"
#include "ui/actions/GMShake.h"
#include "wallet/GMGameCodeUI.h"
#include "wallet/cashout/DebugDorovuUI.h"

namespace vedo {
namespace {

struct ZoneButton {
    LobbyZone zone{};
    const char* normal = nullptr;
    const char* pressed = nullptr;
    Vec2 position;
};

constexpr ZoneButton kZoneButtons[] = {
    {kLobbyZoneQuyToc, "sl_quytoc1.png", "sl_quytoc2.png", {497.9, 180.09}},
    {kLobbyZoneBinhDan, "sl_binhdan1.png", "sl_binhdan2.png", {1158.65, 356.15}},
    {kLobbyZoneThuongNhan, "sl_thuongnhan1.png", "sl_thuongnhan2.png", {746.65, 128.45}},
};

/// A player with this much gold is not asked to verify the phone.
constexpr std::int64_t kUnpromptedGoldFrom = 5000;
// Both ends belong to the range: 5000 and 70000 are not asked, 4999 and 70001 are.
constexpr std::int64_t kUnpromptedGoldTo = 70000;

}  // namespace

bool GMSelectGame::init() {
    if (!GMBaseScene::init()) {
        return false;
    }
    addSprite(this, {kPlainFile, "loading/selectgamebg.jpg"}, kScreenCentre);
    // The flag is spent only when the switch happens, so a player who still has gold now can be
    // switched on a later visit.
    if (GM_ME_Data& me = myData(); mSmartSwicthMoney && me.gold == 0 && me.chip > 0) {
        me.isRealMoney = false;
        mSmartSwicthMoney = false;
    }
    return true;
}

void GMSelectGame::onEnter() {
    GMBaseScene::onEnter();
    GMConnection::getInstance().ActiveClient();
    // Needed before showSKSActive() below, whose dialog opens the user information through this
    // bar.
    mHeaderBar = GMHeaderBarLayer::addTo(this, GMHeaderBarLayer::Host::ZoneSelection);
    // The name prompt and the phone prompt exclude each other here: showSKSActive() asks nothing
    // while the display name is empty.
    if (myData().displayName.empty()) {
        add(GMUserEditDisPlayName::create(this), kZoderShadowExtend + 3)->Show();
    }
    if (isFullMode()) {
        buildGiftCodeButton();
    }
    buildEventButton();
    addLandmark({kKeySelectGame, "sl_huongdan1.png", "sl_huongdan2.png"}, {185.95, 151.7},
                [this] { doOpenPopupHelp(); });
    buildNewsButton();
    buildZoneButtons();
    if (isFullMode()) {
        buildShop();
    }
    addItemMoveFrame({1208, 549});
    showSKSActive();
}

void GMSelectGame::registerGMEvent() {
    GMBaseScene::registerGMEvent();
    addGMEvent(kGMEventAlertNews, this, &GMSelectGame::onGMEventAlertNews);
}

// A button that keeps its proportions in a stretched window.
GMButtonFrame* GMSelectGame::addLandmark(const ButtonArt& art, Vec2 position, Callback action) {
    auto* button = addButton(this, art, position, std::move(action));
    GMCommon::autoScaleNode(button);
    return button;
}

void GMSelectGame::buildGiftCodeButton() {
    addLandmark({kKeyGameData, "data_gc2.png", "data_gc1.png"}, {76.14, 408.37}, [this] {
        // Read at the touch and not when the button is built, so a setting that changes meanwhile
        // counts.
        if (serverConfig().giftCodeEnabled) {
            doOpenPopupGameCode();
        } else {
            showGMToast(packText("bs_func_coming"), 2);
        }
    });
}

void GMSelectGame::buildEventButton() {
    auto* button = addButton(this, {kKeySelectGame, "sl_sukien1.png", "sl_sukien2.png"}, {429.76, 340.34},
                             [this] { doOpenPopupEventSale(); });
    // Outside full mode this gives null, and the tournament window is created without countdown
    // labels.
    const auto addCountdown = [button](Color outline) -> engine::Label* {
        if (!isFullMode()) {
            return nullptr;
        }
        auto* label = addLabel(button, "00:00:00",
                               {.font = kFontSystem3Title, .size = 20, .outline = 1, .outlineColor = outline},
                               {63.37, 46.02});
        label->setVisible(false);
        return label;
    };
    auto* untilDeadline = addCountdown({255, 0, 0});
    auto* untilStart = addCountdown(kInk);
    mEventGDauUI = add(GMEventGDauUI::create(this, untilDeadline, untilStart), kZoderShadowExtend + 1);
}

void GMSelectGame::buildNewsButton() {
    auto* button =
        addLandmark({kKeySelectGame, "sl_tintuc1.png", "sl_tintuc2.png"}, {1008.83, 135.89}, [this] {
            doOpenPopupNews();
            // Only a visible badge spends the flag: opening the news before any was announced
            // still lets a later count show.
            if (newsBadge_->isVisible()) {
                newsBadge_->setVisible(false);
                mSmartShowNews = false;
            }
        });
    constexpr Vec2 kBadgeAt{84.22, 82.83};
    newsBadge_ = addSprite(button, {kKeySelectGame, "sl_red.png"}, kBadgeAt, 1);
    mLabelNews = addCaption(newsBadge_, "",
                            {.font = kFontSystem3Bold, .size = 20, .fitWidth = newsBadge_->size().width});
    // The last step puts the badge back on its spot, so that no shift left by the shake can add up
    // over the rounds.
    newsBadge_->run(act::forever(act::sequence(GMShake::create(1, 3), act::delay(2), act::place(kBadgeAt))));
    newsBadge_->setVisible(false);
    // Shows the count known on entry; later counts come through onGMEventAlertNews(). The badge
    // and its label must exist by now.
    announceNews(myData().unreadNews);
}

void GMSelectGame::buildZoneButtons() {
    for (const ZoneButton& button : kZoneButtons) {
        addLandmark({kKeySelectGame, button.normal, button.pressed}, button.position,
                    [this, zone = button.zone] { enterZone(zone); });
    }
}

void GMSelectGame::buildShop() {
    addButton(this, {kKeyGameData, "data_taphoa1.png", "data_taphoa2.png"}, {728.1, 367.64},
              [this] { doOpenPopupDestroyItems(); });
    mDestroyItemsUI = add(DebugDorovuUI::create(this), kZoderShadowExtend + 1);
}

void GMSelectGame::doOpenPopupEventSale() {
    if (mEventGDauUI) {
        mEventGDauUI->show();
    }
}

void GMSelectGame::doOpenPopupHelp() {
    showPanel(mHelpUI);
}

void GMSelectGame::doOpenPopupNews() {
    showPanel(mNewsUI);
}

void GMSelectGame::doOpenPopupGameCode() {
    showPanel(mGameCodeUI);
}

// The window is null outside full mode, where buildShop() is not called.
void GMSelectGame::doOpenPopupDestroyItems() {
    if (mDestroyItemsUI) {
        mDestroyItemsUI->show();
    }
}

// Does not hide the badge: a count of 0 leaves a shown one as it is, and only a touch on the news
// button removes it.
void GMSelectGame::announceNews(int count) {
    if (count > 0 && mSmartShowNews && isFullMode()) {
        mLabelNews->setText(std::to_string(count));
        newsBadge_->setVisible(true);
    }
}

void GMSelectGame::onGMEventAlertNews(GMJsonMessage message) {
    announceNews(message.readInt());
}

// The zone is noted before the lobby opens, so that it is in the account data by then. The message
// also carries the kind of money, which init() may have changed to chips.
void GMSelectGame::enterZone(LobbyZone zone) {
    myData().zoneGroup = zone;
    GMSendData::getInstance().enterZone(myData().isRealMoney, zone, 0);
    router().open(Screen::Lobby, this);
}

void GMSelectGame::showSKSActive() {
    const GM_ME_Data& me = myData();
    const bool canVerify = !me.displayName.empty() && !me.phoneVerified && !me.verifyMessage.empty();
    const bool worthAsking = me.gold < kUnpromptedGoldFrom || me.gold > kUnpromptedGoldTo;
    // The flag is spent only when the dialog opens, so a player with 20000 gold can still be asked
    // on a later visit, once the gold has left the range.
    if (canVerify && worthAsking && mSmartRequireActive && isFullMode()) {
        mSmartRequireActive = false;
        showDialogServer(
            me.verifyMessage, [this] { mHeaderBar->cbOpenUserInfor2Dialog(); }, true, true);
    }
}

// Does nothing under an open dialog or during a reconnect. Otherwise it asks before logging out,
// and the user name stands in for a missing display name.
void GMSelectGame::onBackButtonKey() {
    if (IsDisPlayingDialog() || isReconnecting()) {
        return;
    }
    const GM_ME_Data& me = myData();
    const std::string& name = me.displayName.empty() ? me.userName : me.displayName;
    showMessageBox(
        text("logout_title"), fillMark(text("logout_content"), name), [this] { logOut(); }, true);
}

void GMSelectGame::logOut() {
    GMCommon::replaceScene(this, engine::create<GMLoginScene>());
    GMConnection::getInstance().disconnectToServer();
}

void GMSelectGame::reConnectToServer() {
    GMBaseScene::reConnectToServer();
    setCallBackLoginSuccess({});
}

void GMSelectGame::doProcessEndGDau(const std::string& content, bool isPrizeList) {
    GMBaseScene::doProcessEndGDau(content, isPrizeList);
    // The window is null until onEnter() has built it, and one that is not open is left alone.
    if (mEventGDauUI && mEventGDauUI->isVisible()) {
        mEventGDauUI->forceCloseWithCallBack();
    }
}

}  // namespace vedo
