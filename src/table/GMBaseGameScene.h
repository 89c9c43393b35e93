#pragma once

#include <cstdint>
#include <string>

#include "ui/GMBaseScene.h"

namespace vedo {

class GMBaseChatUI;
class GMDialogInvite;

/// What a card table needs whatever the game: the corner buttons, the ready button, the room's caption,
/// the chat and the invite list.
class GMBaseGameScene : public GMBaseScene {
public:
    bool init();

    bool getEnableReadyButton() const { return enableReadyButton; }
    /// Counts only before the scene is entered.
    void setEnableReadyButton(bool on) { enableReadyButton = on; }

    static std::string getRoomErrorByCode(int code);

protected:
    void onEnter() override;
    void registerGMEvent() override;
    /// Who sits at a table is not asked to another.
    void onGMEventInviteMe(GMJsonMessage /*message*/) override {}

    virtual void callbackBtnReady();
    virtual void onGameSetting() {}
    virtual void onGMEventUpdateMyMoney(const GMJsonMessage& /*message*/) {}

    void disPlayRoomInfo(std::int64_t bet, int roomId, int gameMode, int turnSeconds);
    void disPlayGAME_MODE(int gameMode, int turnSeconds);
    static std::string gameModeName(int gameMode);

    /// For a player who `isReady`, the button offers to withdraw. Nothing changes during a hand.
    void showBtnReady(bool show, bool isReady);
    /// Whether a press of the ready button would make the player ready, be the button shown or not.
    bool offersToGetReady() const;

    GMButtonFrame* addControl(const ButtonArt& art, Vec2 position, int z, Callback action);
    void showToast(const std::string& message);

    GMBaseChatUI* chatUI = nullptr;
    GMButtonFrame* btnReady = nullptr;
    /// The player asked to leave when the running hand ends.
    bool leaveAfterHand = false;

private:
    void onShowChatPopup();
    void onGMEventCMDRoomError(GMJsonMessage message);
    void onGMEventListInviteResponse(GMJsonMessage message);

    bool enableReadyButton = false;
    engine::Label* lblZone = nullptr;
    GMImageViewFrame* imgMoneyType = nullptr;
    engine::Label* lblRoom = nullptr;
    engine::Label* lblGameMode = nullptr;
    GMDialogInvite* dialogInvite = nullptr;
};

}  // namespace vedo
