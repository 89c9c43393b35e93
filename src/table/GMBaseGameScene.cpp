/*
 * Supplies what card tables share around the game itself. init creates the caption lines, onEnter
 * the buttons, and registerGMEvent ties server events to their handlers; disPlayRoomInfo then
 * fills the caption and showBtnReady drives the ready button. That button's tag, not its
 * visibility, records what a press will ask for. btnReady, chatUI and dialogInvite start as null,
 * so the code here tests them before use.
 */
#include "table/GMBaseGameScene.h"

#include <fmt/format.h>

#include <string_view>

#include "common/GMDocsdk.h"
#include "net/GMSendData.h"
#include "table/GMBaseChatUI.h"
#include "table/TableStyle.h"
#include "ui/dialogs/invite/GMDialogInvite.h"

namespace vedo {
namespace {

// The ready button's tag says what a press does.
constexpr int kWithdrawTag = 0;
constexpr int kGetReadyTag = 1;

const ButtonArt kReadyArt{kKeyRes, "res_ready1.png", "res_ready2.png"};
const ButtonArt kWithdrawArt{kKeyRes, "res_unready1.png", "res_unready2.png"};
const Art kChipIcon{kKeySelectGame, "sl_xu.png"};
const Art kGoldIcon{kKeyGameData, "data_quan.png"};

std::string_view serverLetter(int serverId) {
    constexpr std::string_view kLetters = "ABCDEF";
    // Ids 1 to 6 give A to F, so 2 gives B, while 0 or 7 gives an empty view. The view points into
    // a string literal and so stays valid after the return.
    return serverId >= 1 && serverId <= std::ssize(kLetters) ? kLetters.substr(serverId - 1, 1) : "";
}

}  // namespace

bool GMBaseGameScene::init() {
    if (!GMBaseScene::init()) {
        return false;
    }
    const auto addLine = [this](Vec2 position) {
        return unstretched(addLabel(this, "", kCaptionStyle, position, kControlsZ));
    };
    lblZone = addLine({152, 686.45});
    imgMoneyType = unstretched(addImage(this, kChipIcon, {127.71, 688.29}, kControlsZ));
    // Hidden until disPlayRoomInfo has chosen the icon for the currency.
    imgMoneyType->setVisible(false);
    lblRoom = addLine({115, 657.74});
    lblGameMode = addLine({115, 626.45});
    return true;
}

void GMBaseGameScene::onEnter() {
    GMBaseScene::onEnter();
    addControl({kKeySelectGame, "sl_setting1.png", "sl_setting2.png"}, {1220, 660}, kControlsZ,
               [this] { onGameSetting(); });
    addControl({kKeyRes, "res_btn_chat1.png", "res_btn_chat2.png"}, {1125, 660}, kControlsZ,
               [this] { onShowChatPopup(); });
    // Above the declaration panel, except for the winner, whose buttons lie there.
    addControl({kKeyRes, "res_gameback1.png", "res_gameback2.png"}, {60, 660}, 444,
               [this] { onBackButtonKey(); });
    // Without the flag btnReady stays null, and showBtnReady and callbackBtnReady then do nothing.
    if (enableReadyButton) {
        btnReady = addControl(kReadyArt, visibleSize().centre(), 199, [this] { callbackBtnReady(); });
        btnReady->setVisible(false);
    }
}

void GMBaseGameScene::registerGMEvent() {
    GMBaseScene::registerGMEvent();
    addGMEvent(kGMEventCMDRoomError, this, &GMBaseGameScene::onGMEventCMDRoomError);
    addGMEvent(kGMEventListInviteResponse, this, &GMBaseGameScene::onGMEventListInviteResponse);
    addGMEvent(kGMEventUpdateMyMoney, this, &GMBaseGameScene::onGMEventUpdateMyMoney);
}

GMButtonFrame* GMBaseGameScene::addControl(const ButtonArt& art, Vec2 position, int z, Callback action) {
    auto* button = unstretched(addButton(this, art, position, std::move(action)));
    button->setZ(z);
    return button;
}

void GMBaseGameScene::showToast(const std::string& message) {
    showGMToast(message, kToastSeconds);
}

void GMBaseGameScene::disPlayRoomInfo(std::int64_t bet, int roomId, int gameMode, int turnSeconds) {
    lblZone->setText(text(fmt::format("chan_zone{}", myData().zoneGroup)));
    // Gold needs both isRealMoney and the full mode; the other combinations get the chip icon.
    imgMoneyType->setFrame(frameOf(myData().isRealMoney && isFullMode() ? kGoldIcon : kChipIcon));
    imgMoneyType->setVisible(true);

    // A tournament table goes by its name alone. Elsewhere, room 12 on server 2 reads as the word
    // for room followed by 12B.
    const std::string room = isTournamentTable() ? currentRoom().roomName
                                                 : fmt::format("{} {}{}", text("chan_room"), roomId,
                                                               serverLetter(currentRoom().serverId));
    lblRoom->setText(fmt::format("{} , {} {}", room, text("chan_bet"), GMCommon::convertMoney(bet)));
    disPlayGAME_MODE(gameMode, turnSeconds);
}

void GMBaseGameScene::disPlayGAME_MODE(int gameMode, int turnSeconds) {
    lblGameMode->setText(fmt::format("{}, {}s", gameModeName(gameMode), turnSeconds));
}

std::string GMBaseGameScene::gameModeName(int gameMode) {
    // Whatever is not kFreePlay gets the second text.
    return text(gameMode == kFreePlay ? "table_type_tudo" : "table_type_4_11");
}

void GMBaseGameScene::showBtnReady(bool show, bool isReady) {
    if (!btnReady || isHandRunning()) {
        return;
    }
    btnReady->setVisible(show);
    // The tag is set along with the art even when the button is being hidden, as offersToGetReady
    // reads it in either case.
    btnReady->setTag(isReady ? kWithdrawTag : kGetReadyTag);
    btnReady->setArt(isReady ? kWithdrawArt : kReadyArt);
}

bool GMBaseGameScene::offersToGetReady() const {
    return btnReady && btnReady->tag() == kGetReadyTag;
}

void GMBaseGameScene::callbackBtnReady() {
    if (btnReady) {
        btnReady->setVisible(false);
        // Hiding the button first takes it away from a second press and leaves the tag alone, so
        // offersToGetReady still tells what was pressed: true to get ready, false to withdraw.
        GMSendData::getInstance().ready(currentRoom().roomId, offersToGetReady());
    }
}

void GMBaseGameScene::onShowChatPopup() {
    // Built at the first opening and then kept, so that its history lasts from one opening to the
    // next.
    if (!chatUI) {
        chatUI = add(GMBaseChatUI::create(this), kZoderShadowExtend);
    }
    // GMBaseChatUI starts hidden, so a new one is shown here as well; one already open does not
    // play its sound again.
    if (chatUI && !chatUI->isVisible()) {
        chatUI->onShow();
    }
}

std::string GMBaseGameScene::getRoomErrorByCode(int code) {
    // Code 5 looks up room_cmd_error_5; a code without a text of its own falls back to the
    // default.
    return textOr(fmt::format("room_cmd_error_{}", code), "room_cmd_error_default");
}

void GMBaseGameScene::onGMEventCMDRoomError(GMJsonMessage message) {
    const Fields refusal = message.readFields();
    if (!refusal.empty()) {
        const std::string reason = refusal.text("mgs");
        // The server's own words win; the code is looked up just when they are empty.
        showToast(reason.empty() ? getRoomErrorByCode(refusal.integer("c")) : reason);
    }
}

void GMBaseGameScene::onGMEventListInviteResponse(GMJsonMessage message) {
    // Runs before the answer is read, so open dialogs close even when there is nobody to invite.
    forceCloseAllDialog();
    const Fields answer = message.readFields();
    // A missing list is passed over in silence, while an empty one is reported to the player.
    if (!answer.hasList("us")) {
        return;
    }
    if (answer.list("us").empty()) {
        showToast(text("chan_invite_empty"));
        return;
    }
    std::vector<GMUserInviteData> players;
    for (const Fields& player : answer.maps("us")) {
        players.push_back(GMUserInviteData::from(player));
    }
    showPanel(dialogInvite);
    if (dialogInvite) {
        dialogInvite->showWithDAta(players);
    }
}

}  // namespace vedo
