/*
 * Keeps the bet tabs, one set for each currency, and tracks which of them is open. A set is built
 * from the first listing that has bets; later on only the open state of its tabs changes. A tab
 * opens in two ways that must stay apart: `OpenTabBet` follows a choice and asks the server for
 * the rooms, while `OpenTabBetByValue` follows an answer and only updates the tabs. If the second
 * also sent a request, each answer would cause the next one.
 */
#include <algorithm>

#include "entry/lobby/GMLobbyScene.h"
#include "net/GMSendData.h"

namespace vedo {
namespace {

constexpr Size kTabHolderSize{200, 90};

template <class Predicate>
GMTabButtonLobby* findTab(const std::vector<GMTabButtonLobby*>& tabs, Predicate matches) {
    const auto found = std::find_if(tabs.begin(), tabs.end(), matches);
    return found != tabs.end() ? *found : nullptr;
}

}  // namespace

void GMLobbyScene::showBetTabs(const std::vector<int>& bets) {
    goldTabListView->setVisible(myData().isRealMoney);
    chipTabListView->setVisible(!myData().isRealMoney);
    // Bets in later answers are ignored once this currency has tabs. An empty first list builds
    // none, so the next answer gets another try.
    if (currentTabs().empty()) {
        int index = 0;
        for (const int bet : bets) {
            pushBackTabBet(index++, bet);
        }
    }
}

void GMLobbyScene::pushBackTabBet(int index, int value) {
    const bool realMoney = myData().isRealMoney;
    auto* holder = tabListOf(realMoney)->append(engine::make<GMImageViewFrame>());
    holder->loadBox(kClearBox, kTabHolderSize);
    GMCommon::autoScaleNode(holder);

    auto* tab = holder->addAt(engine::make<GMTabButtonLobby>(), kTabHolderSize.centre());
    tab->setIsRealMoney(realMoney);
    tab->setSpriteFrame(kKeyRes, realMoney ? "res_btntab1.png" : "res_btntab2.png");
    tab->setGMValue(value);
    tab->setIndex(index);
    tab->onClick([this, tab] { onClickTabBet(tab); });
    // A plain pointer: the tab itself sits in its holder in the list, so whoever clears that list
    // must clear this vector too.
    tabsOf(realMoney).push_back(tab);
}

void GMLobbyScene::onClickTabBet(GMTabButtonLobby* tab) {
    // Tapping the open tab again sends no second request.
    if (tab->IsOpen()) {
        return;
    }
    for (auto* other : currentTabs()) {
        other->Close();
    }
    OpenTabBet(tab);
}

void GMLobbyScene::OpenTabBet(GMTabButtonLobby* tab) {
    tab->Open();
    // Remembered outside the scene, so that `findOldActive` can find this tab when the lobby is
    // built anew.
    currentRoom().bet = tab->getGMValue();
    GMSendData::getInstance().enterZone(myData().isRealMoney, lobbyZone, tab->getGMValue());
    showDialogWaiting();
}

// With tabs for 100 and 500, the value 500 opens the second and closes the first. A value without
// a tab closes them all, after which `openBet` returns 0.
void GMLobbyScene::OpenTabBetByValue(int value) {
    for (auto* tab : currentTabs()) {
        if (tab->getGMValue() == value) {
            tab->Open();
        } else {
            tab->Close();
        }
    }
}

GMTabButtonLobby* GMLobbyScene::findCurrentActive(bool realMoney) {
    return findTab(tabsOf(realMoney), [](const auto* tab) { return tab->IsOpen(); });
}

GMTabButtonLobby* GMLobbyScene::findOldActive() {
    return findTab(currentTabs(),
                   [](const auto* tab) { return tab->getGMValue() == static_cast<int>(currentRoom().bet); });
}

int GMLobbyScene::openBet(bool realMoney) {
    const auto* tab = findCurrentActive(realMoney);
    return tab ? tab->getGMValue() : 0;
}

}  // namespace vedo
