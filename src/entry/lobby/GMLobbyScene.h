#pragma once

#include <vector>

#include "entry/lobby/GMTabButtonLobby.h"
#include "entry/rooms/RoomsScene.h"

namespace vedo {

class GMCreateTableUI;

/// The lobby of one zone: its bets, the rooms at the open bet, quick play and table creation. Whoever
/// opens it has asked the server for the zone already.
class GMLobbyScene : public RoomsScene {
public:
    static Ref<GMLobbyScene> create() { return engine::create<GMLobbyScene>(); }

    void reConnectToServer() override;

protected:
    void onEnter() override;
    void registerGMEvent() override;
    void callBackEnterRoom(GMItemRoom* tile) override;

private:
    /// The tabs of one currency, made from its first listing and kept from then on.
    using BetTabs = std::vector<GMTabButtonLobby*>;

    void buildLists(float inset);
    void buildButtons();
    void buildTitle(float inset);

    void doChangeTypeMoney();
    void doQuickPlay();
    void openCreateTable();

    void onGMEventEnterLobbyZone(GMJsonMessage message);
    void onGMEventEditData(GMJsonMessage message);
    void onGMEventQuickPlay(GMJsonMessage message);
    void onGMEventCreateRoom(GMJsonMessage message);
    void joinAssignedRoom(const Fields& answer);

    BetTabs& tabsOf(bool realMoney) { return realMoney ? goldTabs : chipTabs; }
    BetTabs& currentTabs() { return tabsOf(myData().isRealMoney); }
    engine::ListView* tabListOf(bool realMoney) const {
        return realMoney ? goldTabListView : chipTabListView;
    }
    void showBetTabs(const std::vector<int>& bets);
    void pushBackTabBet(int index, int value);
    void onClickTabBet(GMTabButtonLobby* tab);
    void OpenTabBet(GMTabButtonLobby* tab);
    /// Closes the tabs of every other bet, and asks the server nothing.
    void OpenTabBetByValue(int value);
    /// The open tab of that currency, or null.
    GMTabButtonLobby* findCurrentActive(bool realMoney);
    /// The tab of the bet that the player last chose or played, or null.
    GMTabButtonLobby* findOldActive();
    /// 0, which leaves the choice to the server, while no tab is open.
    int openBet(bool realMoney);

    engine::ListView* goldTabListView = nullptr;
    engine::ListView* chipTabListView = nullptr;
    BetTabs goldTabs;
    BetTabs chipTabs;
    GMButtonFrame* swapMoneyButton = nullptr;
    GMCreateTableUI* createTableUI = nullptr;
    bool isFirstListing = true;
};

}  // namespace vedo
