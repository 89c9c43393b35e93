/*
 * Puts the table together and takes the player back to it after a lost link. init lays the mat,
 * creates tableLayer and works out the seat places; onEnter needs all of these when it hangs the
 * stock, the cards, the seats and the notices on that layer. After a reconnection, rejoin runs
 * once the login succeeds and either completes a pending leave, moves on to the tournament or
 * joins the current room again.
 */
#include "table/GMChanScene.h"

#include <fmt/format.h>

#include "chan/deal/GMChanDealCard.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "net/GMSendData.h"
#include "table/TableStyle.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"

namespace vedo {
namespace {

/// In the table layer, which undoes the layout's stretch: the seats keep their places on the screen.
std::array<Vec2, GMBaseUser::kSlotCount> seatPlaces() {
    // The notch inset moves both side seats inwards: with an inset of 40 they stand at 525 and
    // -525.
    const float side = 565 - notchInset();
    std::array<Vec2, GMBaseUser::kSlotCount> places{{{0, -233}, {side, 5}, {0, 285}, {-side, 5}}};
    const Vec2 scale = GMCommon::getScaleSmoothly(1);
    for (Vec2& place : places) {
        // Dividing cancels the scale applied later: at a factor of 1.25, 565 is stored as 452, and
        // 452 times 1.25 is 565 on the screen.
        place = {place.x / scale.x, place.y / scale.y};
    }
    return places;
}

}  // namespace

bool GMChanScene::init() {
    if (!GMBaseGameScene::init()) {
        return false;
    }
    // A reference, so a zone out of range is corrected in the player's data too, where
    // disPlayRoomInfo reads it for the caption.
    int& zoneGroup = myData().zoneGroup;
    if (zoneGroup < kLobbyZoneBinhDan || zoneGroup > kLobbyZoneGDau) {
        zoneGroup = kLobbyZoneBinhDan;
    }
    background = addAt(engine::Sprite::create(), visibleSize().centre());
    // Needs the background sprite, whose picture it sets.
    showMat(zoneGroup);
    unstretched(addSprite(background, {kKeyRes, "res_logo.png"}, visibleSize().centre()));
    tableLayer = unstretched(addNode(this, kScreenCentre, 5));
    seatPositions = seatPlaces();
    return true;
}

void GMChanScene::onEnter() {
    // Has to precede the base class's onEnter, which builds the ready button only if the flag is
    // set.
    setEnableReadyButton(true);
    GMBaseGameScene::onEnter();

    buildPotButton();
    buildStock();
    buildCards();
    readyClockLabel = addLabel(tableLayer, "0", kNoticeStyle, kReadyClockAt, 222);
    readyClockLabel->setVisible(false);
    buildSeats();
    buildSettings();
    initButtonUI();
    autoSortBtnUI();
    waitU411Label = addNotice("chan_wait_user4_11_u");
    waitChiuLabel = addNotice("chan_wait_user_chiu");
    hideWaitNotices();

    setKeepActive(true);
    // Paired with the request in onExit, which passes true.
    GMSendData::getInstance().requestMovePotSubScribe(false);
}

void GMChanScene::onExit() {
    GMSendData::getInstance().requestMovePotSubScribe(true);
    GMBaseGameScene::onExit();
}

void GMChanScene::showMat(int zoneGroup) {
    // kLobbyZoneGDau borrows the mat of kLobbyZoneThuongNhan; the other zones use the picture of
    // their own number.
    const int picture = zoneGroup == kLobbyZoneGDau ? kLobbyZoneThuongNhan : zoneGroup;
    background->setFrame(frameOf({kPlainFile, fmt::format("loading/bg_chan{}.jpg", picture)}));
}

void GMChanScene::buildPotButton() {
    btnGa = addControl({kKeyRes, "res_ga_on.png"}, {1030, 666.97}, kControlsZ, [this] { togglePot(); });
    gaScoreLabel = addLabel(btnGa, "0", {.size = 20, .color = kCaptionColor}, {49.45, 6.9});
    gaScoreLabel->setVisible(false);
}

void GMChanScene::buildStock() {
    stockPlate = addSprite(tableLayer, {kKeyRes, "res_dia.png"}, {0, 80});
    stockPlate->setVisible(false);
    // The card back and the count are children of the plate, so hiding the plate hides them too.
    stockCardBack = addSprite(stockPlate, kStockCardBack, {101.16, 64.86});
    stockCardBack->setScale(0.7F);
    stockCardBack->setRotation(87);
    stockCountLabel = addLabel(stockPlate, "", {.font = kFontSystem3Bold, .size = 24}, {144.98, 67.02});
    stockCountLabel->setRotation(-3);
}

void GMChanScene::buildCards() {
    dealCard = tableLayer->add(GMChanDealCard::create(), 10);
    dealCard->setCallbackDealFinish([this] { cbDealCardChonNocChonCai(); });
    dealCard->setCallbackFinishAll([this] { cbDealCardFinish(); });
    cardPool.initPool100Cards(tableLayer);
    cardPool.setGMCallbackTouch([this](GMCard* card) { callbackTouchCards(card); });
    xuongCuocPanel = add(GMChanXuongCuoc::create(), 443);
    xuongCuocPanel->setVisible(false);
}

void GMChanScene::buildSeats() {
    for (int slot = 0; slot < GMBaseUser::kSlotCount; ++slot) {
        // The slot is the index into seats and seatPositions alike, and the seat keeps it as its
        // GM index.
        auto* seat = tableLayer->addAt(GMChanUser::create(), seatPositions[slot], kSeatsZ);
        seat->setGMIndex(slot);
        seat->setCallbackGetInfoUser([this](GMUserDataChan* user) { callbackGetInfoUser(user); });
        seats[slot] = seat;
    }
    // Slot 0 alone gets this callback: when its turn runs out, the buttons are hidden.
    seats.front()->setCallbackTimeoutTurn([this] { hidenAllbuttonUI(); });

    // The anchors start 220 above the last seat and step down by 50: with that seat at y 5 they
    // stand at 225, 175 and so on.
    Vec2 place = seatPositions.back() + Vec2{0, 220};
    for (auto*& anchor : chatAnchors) {
        anchor = addNode(tableLayer, place, 99999);
        place.y -= 50;
    }
}

void GMChanScene::buildSettings() {
    settingDialog = addAt(GMDialogSettingChan::create(this), visibleSize().centre(), kZoderShadowExtend + 1);
    settingDialog->setCallbackAutoReady([this](bool on) { callbackAutoReadySetting(on); });
    settingDialog->setVisible(false);
}

engine::Label* GMChanScene::addNotice(const std::string& textKey) {
    // A heavy outline, as the letters cross the white plate.
    TextStyle style = kNoticeStyle;
    style.outline = 4;
    // The two waiting notices share this one spot, so they would overlap if both were shown.
    return addLabel(tableLayer, text(textKey), style, {0, 50}, kSeatsZ);
}

void GMChanScene::hideWaitNotices() {
    waitU411Label->setVisible(false);
    waitChiuLabel->setVisible(false);
}

void GMChanScene::showCentreToast(const std::string& message, float seconds) {
    showGMToastNEW(message, {640, 410}, seconds, 1200);
}

bool GMChanScene::onTouchBegan(const engine::Touch& touch) {
    GMBaseGameScene::onTouchBegan(touch);
    // The base class gets the touch in either case, but its result is dropped and isTouch alone
    // decides the answer.
    return isTouch;
}

void GMChanScene::blockTouchByTime(float seconds) {
    constexpr int kUnblockTag = 999;
    // Drops the unblocking still due from an earlier call. Without this, a block of 2 seconds
    // renewed after 1 second would end at 2 seconds instead of 3.
    stopActions(kUnblockTag);
    setIsTouch(false);
    run(act::after(seconds, [this] { setIsTouch(true); }), kUnblockTag);
}

void GMChanScene::reConnectToServer() {
    GMBaseGameScene::reConnectToServer();
    setCallBackLoginSuccess([this] { rejoin(); });
}

// The answer to the join replaces this scene with a new one, which the snapshot then fills.
void GMChanScene::rejoin() {
    // A player who was already leaving is not seated again; the leave is completed instead.
    if (leaveReason) {
        // A join of the tournament table that was under way went with the link.
        isMoveDeferred_ = isGotoGDau;
        processMeLeaveRoom();
        return;
    }
    onReset();
    // A pending move to the tournament goes before a return to the current room.
    if (isGotoGDau) {
        moveToTournament();
    } else {
        GMSendData::getInstance().joinRoom(currentRoom().roomId);
    }
}

}  // namespace vedo
