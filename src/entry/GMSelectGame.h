#pragma once

#include <string>

#include "ui/GMBaseScene.h"

namespace vedo {

class DebugDorovuUI;
class GMEventGDauUI;
class GMGameCodeUI;
class GMHeaderBarLayer;
class GMHelpUI;
class GMNewsUI;

/// The village between the login and the lobby: a building for each zone, and others for the
/// tournament, help, news, gift codes and the shop.
class GMSelectGame : public GMBaseScene {
public:
    // Each of these three happens at most once a login; a new login scene arms them again.
    /// The switch to chips, for a player without gold.
    static inline bool mSmartSwicthMoney = true;
    /// The prompt to verify the phone.
    static inline bool mSmartRequireActive = true;
    /// The news badge, until the news has been opened.
    static inline bool mSmartShowNews = true;

    bool init();

    void onBackButtonKey() override;
    void showSKSActive() override;
    void reConnectToServer() override;
    void doProcessEndGDau(const std::string& content, bool isPrizeList) override;

protected:
    void onEnter() override;
    void registerGMEvent() override;

private:
    GMButtonFrame* addLandmark(const ButtonArt& art, Vec2 position, Callback action);
    void buildGiftCodeButton();
    void buildEventButton();
    void buildNewsButton();
    void buildZoneButtons();
    void buildShop();

    void doOpenPopupEventSale();
    void doOpenPopupHelp();
    void doOpenPopupNews();
    void doOpenPopupGameCode();
    void doOpenPopupDestroyItems();

    void announceNews(int count);
    void onGMEventAlertNews(GMJsonMessage message);
    void enterZone(LobbyZone zone);
    void logOut();

    GMHeaderBarLayer* mHeaderBar = nullptr;
    GMEventGDauUI* mEventGDauUI = nullptr;
    /// The cash-out window.
    DebugDorovuUI* mDestroyItemsUI = nullptr;
    // Made when they are first opened.
    GMHelpUI* mHelpUI = nullptr;
    GMNewsUI* mNewsUI = nullptr;
    GMGameCodeUI* mGameCodeUI = nullptr;

    engine::Sprite* newsBadge_ = nullptr;
    engine::Label* mLabelNews = nullptr;
};

}  // namespace vedo
