#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/GMCommon.h"
#include "engine/scene/Scene.h"
#include "net/EventNames.h"
#include "net/GMEvent.h"
#include "net/RunningScreen.h"
#include "ui/Layout.h"

namespace vedo {

class DimLayer;
class GMBaseDialog;
class GMDialog;
class GMDialogExtend;
class GMDialogSystem;
class GMDialogWait;
class GMDialogWaitReconnect;
class GMItemMovePot;
class GMToast;

/// The base of every screen. While it runs it pumps the link and dispatches one message a frame; it
/// hosts the dialogs, and reacts to the server events that mean the same everywhere.
///
/// A scene is made by `engine::create<Scene>()`; its own `init` calls this one first.
class GMBaseScene : public engine::Scene, public RunningScreen {
public:
    /// When the last invitation was let through or the last scene was made, in epoch milliseconds.
    static inline std::int64_t pTimeShowDialogInvite = 0;

    GMBaseScene();
    ~GMBaseScene() override;
    bool init();

    Size visibleSize() const { return visibleSize_; }

    // --- Events. The first handler of a name wins, and all are dropped when the scene is left.

    void addGMEvent(const std::string& name, GMEvent::Handler handler);
    /// `addGMEvent(kGMEventCHAT, this, &Table::onGMEventCHAT)`. The handler lapses with its owner,
    /// which then leaves the name free for a successor.
    template <class Owner, class Handler>
    void addGMEvent(const std::string& name, Owner* owner, Handler handler) {
        addOwnedEvent(name, owner, std::bind_front(handler, owner));
    }
    void removeGMEvent(const std::string& name);
    void removeAllGMEvent();
    void callGMEvent(const std::string& name, const GMJsonMessage& message) override;

    /// These tell the header bar and the zone selection the number of unread items.
    void doAlertNewInbox(int count);
    void doAlertNewNews(int count);
    static std::string getErrorByCodeLogin(int code);
    static std::string getErrorByCodeJoinRoom(int code);

    // --- Flags, cleared whenever the scene is entered

    bool getApplicationWillEnterForeground() const { return willEnterForeground_; }
    void setApplicationWillEnterForeground(bool on) { willEnterForeground_ = on; }
    bool getSocketEXPIRE() const override { return loginEnded_; }
    void setSocketEXPIRE(bool ended) { loginEnded_ = ended; }
    /// Whether the player counts as active without touching anything.
    bool getKeepActive() const { return keepActive_; }
    void setKeepActive(bool on) { keepActive_ = on; }

    // --- Game servers

    /// Closes the link, and opens one to the configured server of that id if there is one.
    void connectToServer(int serverId);
    void reConnectToServer() override;
    /// Runs `action` now if that is the current server, and otherwise after logging in there.
    void runOnServer(int serverId, Callback action);
    /// What follows every later login that resumes no game, until it is replaced.
    Callback getCallBackLoginSuccess() const { return onLoginSuccess_; }
    void setCallBackLoginSuccess(Callback callback) { onLoginSuccess_ = std::move(callback); }

    // --- Dim layers: the first lies behind framed dialogs, the second behind full panels

    /// Not animated, the layer stays clear and only blocks touches.
    void shadow_appearance(bool animated);
    void shadow_disappearance();
    void shadow_appearanceExtend() override;
    void shadow_disappearanceExtend();
    bool IsDisPlayingDialog() const;

    // --- Framed dialogs and spinners, of which one is open at a time

    /// Opens a `GMDialog` in the middle of the screen.
    GMDialog* showMessageBox(const std::string& title, const std::string& content, Callback onOk = {},
                             bool enableCancel = false);
    /// After 6 s, or 30 s for the long one, the spinner gives the server up and reconnects.
    void showDialogWaiting() override;
    void showDialogWaiting_Long() override;
    void showDialogWaiting_NoneCallback();
    void showDialogWaitingLogin();
    /// Leaves the dim layer as it is.
    void closeAllDialog();
    void forceCloseAllDialog() override;

    void callBackDialogOnOpen(GMBaseDialog* dialog);
    void callBackDialogOnOpenNew(GMBaseDialog* dialog);
    void callBackDialogOnOpen();
    void callBackDialogOnClose();

    // --- Full panels

    /// Shows the panel that `kept` points to, which is made and added the first time.
    template <class Popup>
    void showPanel(Popup*& kept, int z = kZoderShadowExtend + 1) {
        if (!kept) {
            kept = add(engine::create<Popup>(this), z);
        }
        if (kept) {
            kept->show();
        }
    }
    void onSetting();

    void callBackDialogExtendOnOpen();
    void callBackDialogExtendOnClose();

    // --- Server boxes wait in a queue, of which only the front shows. An urgent one jumps it.

    void showDialogServer(const std::string& content, Callback onOk = {}, bool urgent = false,
                          bool enableCancel = false, const std::string& name = {});
    void showDialogServerWithTitle(const std::string& title, const std::string& content, Callback onOk = {},
                                   bool urgent = false, bool enableCancel = false,
                                   const std::string& name = {});
    void closeDialogServerByName(const std::string& name);
    void closeAllDialogSystem();
    bool hasServerBox() const { return !serverBoxes_.empty(); }
    /// Opens a `GMDialogSystem` with OK and Cancel at once, outside the queue.
    GMDialogSystem* showConfirmBox(const std::string& title, const std::string& content, Callback onOk,
                                   int z = kZoderShadowExtend + 2);

    // --- A lost link or an ended login. The OK of each box leads to the login screen.

    void showDialogWaitingReconnect() override;
    /// Whether the reconnect overlay is up.
    bool isReconnecting() const;
    void showDialogDisconnect() override;
    void showDialogKICKED();
    void showDialogLOGIN_OTHER_DEVICE();
    void showDialogKICK_IDLE();

    // --- Toasts. A new one replaces the last of its kind.

    void showGMToast(const std::string& message, float seconds) override;
    void showGMToastNEW(const std::string& message, Vec2 position, float seconds, float maxWidth);
    void showProgramToast(const std::string& message) override;

    // --- Tournaments (giải đấu) and the jackpot, in the full mode only

    /// Asks the player into the tournament of the player record.
    void showTournamentStartBox();
    virtual void doProcessGotoGDau();
    virtual void doProcessEndGDau(const std::string& content, bool isPrizeList);
    /// Places the jackpot bubble.
    void addItemMoveFrame(Vec2 position);

    // --- Hooks

    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void onBackButtonKey() {}
    /// Prompts the player to verify the phone.
    virtual void showSKSActive() {}
    /// True claims the touch, so that its moves and its end follow.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}

protected:
    // An override of any of these five calls the base version first.
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void update(float dt) override;
    virtual void registerGMEvent();

    virtual void onGMEventConnectionLost(GMJsonMessage message);
    virtual void onGMEventLogin(GMJsonMessage message);
    virtual void onGMEventLoginSuccessData(GMJsonMessage message);
    virtual void onGMEventLOG_OUT(GMJsonMessage message);
    virtual void onGMEventInviteMe(GMJsonMessage message);
    virtual void onGMEventGDAU_START(GMJsonMessage message);

    void closeReconnectOverlay();

private:
    struct Registration {
        Ref<GMEvent> event;
        engine::Weak<const engine::Object> owner;
    };

    void addOwnedEvent(const std::string& name, const engine::Object* owner, GMEvent::Handler handler);

    void onGMEventPING(GMJsonMessage message);
    void onGMEventGETMoneyFromServer(GMJsonMessage message);
    void onGMEventJoinRoom(GMJsonMessage message);
    void onGMEventLOGIN_SUCCESS_BROADCAST(GMJsonMessage message);
    void onGMEventBROADCAST_UPDATE(GMJsonMessage message);
    void onGMEventSERVER_POPUP_SALE(GMJsonMessage message);
    void onGMEventSERVER_POPUP_INGAME(GMJsonMessage message);
    void onGMEventGDAU_START_DATA(GMJsonMessage message);
    void onGMEventGDAU_END(GMJsonMessage message);
    void onGMEventMovePotUpdate(GMJsonMessage message);

    void resumeGame(int serverId);
    void returnToLobby();
    bool admitsInvitation();
    void showServerPopup(const Fields& popup, const std::string& contentKey);
    void openJackpotWindow();

    GMDialogWait* addWaitDialog();
    void queueServerBox(Ref<GMDialogSystem> box, bool urgent);
    void callbackCloseDialogSystem(GMDialogSystem* box);
    void showFrontServerBox();
    void endLogin(const std::string& contentKey);
    void showFarewellBox(const std::string& contentKey);
    GMToast* replaceToast(const std::string& name, Vec2 position, int z);

    Size visibleSize_;
    std::map<std::string, Registration> events_;
    Callback onLoginSuccess_;
    bool willEnterForeground_ = false;
    bool loginEnded_ = false;
    bool keepActive_ = false;

    DimLayer* dialogDim_;
    DimLayer* panelDim_;
    std::vector<Ref<GMBaseDialog>> dialogs_;
    int openPanels_ = 0;
    std::vector<Ref<GMDialogSystem>> serverBoxes_;
    GMDialogWaitReconnect* reconnectOverlay_;

    GMItemMovePot* jackpotBubble_ = nullptr;
    GMDialogExtend* jackpotWindow_ = nullptr;
};

}  // namespace vedo
