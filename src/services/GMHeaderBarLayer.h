#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/GMJsonMessage.h"
#include "ui/Layout.h"
#include "ui/widgets/notices/GMClippingText.h"

namespace vedo {

class GMAvatarCircles;
class GMBaseScene;
class GMDialogExtend;
class GMInboxUI;
class GMRankUI;
class GMScrollMenu;
class GMUserMeInfoUI;

/// The bar across the top of the zone selection and the lobbies: the player's name and balances, the
/// marquee, and the ways to the player services. It builds itself when it enters the running scene.
class GMHeaderBarLayer : public engine::Node {
public:
    enum class Host { ZoneSelection, Lobby };

    explicit GMHeaderBarLayer(GMBaseScene* scene);
    static Ref<GMHeaderBarLayer> create(GMBaseScene* scene) { return engine::make<GMHeaderBarLayer>(scene); }
    /// Gives a running scene its bar, whose ways back lead to the scene's `onBackButtonKey`.
    static GMHeaderBarLayer* addTo(GMBaseScene* scene, Host host);

    GMBaseScene* getGMSceneTarget() const { return GMSceneTarget; }
    void setGMSceneTarget(GMBaseScene* scene) { GMSceneTarget = scene; }
    bool getIsLobbyScene() const { return IsLobbyScene; }
    /// Counts only before the bar is built.
    void setIsLobbyScene(bool isLobby) { IsLobbyScene = isLobby; }
    /// What the drop-down's back entry does.
    Callback getCallBackQuit() const { return CallBackQuit; }
    void setCallBackQuit(Callback onQuit) { CallBackQuit = std::move(onQuit); }

    void cbOpenRankDialog();
    void cbOpenInboxDialog();
    /// The top-up window, or the plain store in the basic mode.
    void cbOpenKapDialog();
    void cbOpenUserInforDialog();
    /// Opens the profile and goes on to the verification of the phone.
    void cbOpenUserInfor2Dialog();

    void disPlaySlideMessage(const std::string& message);
    void disPlaySlideMessageWithColor(const std::vector<GMClippingTextData>& items);
    void setDisPlayName(const std::string& name);
    /// Every digit below a thousand million, the compact form from there on.
    static std::string convertMoney(std::int64_t amount);

protected:
    void onEnter() override;

private:
    void buildMenu();
    void buildButtons();
    void buildAvatarPanel();
    void buildBalances(engine::Node* panel);
    void buildMarquee();
    void buildTopUpWindow();
    void registerEvents();

    GMButtonFrame* addBarButton(const ButtonArt& art, float x, Callback action);
    void openMenu();
    void showBalances();
    GMUserMeInfoUI* freshProfile();

    void onGMEventUpdateMyName(GMJsonMessage message);
    void onGMEventUpdateMyMoney(GMJsonMessage message);
    /// The game's own accounts have no pictures.
    void onGMEventUpdateMyAvatar(GMJsonMessage /*message*/) {}
    void onGMEventBROADCAST_REFRESH_HEADER(GMJsonMessage message);
    void onGMEventALERT_INBOX(GMJsonMessage message);

    GMBaseScene* GMSceneTarget;
    Callback CallBackQuit;
    bool IsLobbyScene = false;

    // The popups are children of the scene.
    GMRankUI* rankUI = nullptr;
    GMUserMeInfoUI* userInfoUI = nullptr;
    GMDialogExtend* topUpUI = nullptr;
    GMInboxUI* inboxUI = nullptr;

    GMScrollMenu* menu_ = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* chipLabel = nullptr;
    GMAvatarCircles* avatarCircle = nullptr;
    engine::Label* nameLabel = nullptr;
    GMClippingText* slideText = nullptr;
    engine::Label* menuMailBadge = nullptr;
    engine::Label* settingsMailBadge = nullptr;
};

}  // namespace vedo
