/*
 * Shows the lobby of a zone and turns the player's choices into requests to the server. `onEnter`
 * builds empty lists and the buttons; the tabs and rooms arrive later with
 * `onGMEventEnterLobbyZone`, which every change of bet or currency leads to again. Requests put up
 * the waiting dialog, and the handlers of their answers close it. `myData().isRealMoney` picks the
 * tab set that an answer fills, so it has to match the currency last asked for. Quick play and
 * table creation both finish in `joinAssignedRoom`.
 */
#include "entry/lobby/GMLobbyScene.h"

#include <fmt/format.h>

#include <utility>

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "devtools/DebugSetBai.h"
#include "net/GMJsonMessage.h"
#include "net/GMSendData.h"
#include "services/GMCreateTableUI.h"

namespace vedo {
namespace {

constexpr float kTabListWidth = 200;
constexpr float kToolbarY = 530;
constexpr std::size_t kMinimumTiles = 15;
constexpr int kFullTable = 4;

ButtonArt swapArt(bool realMoney) {
    return {kKeyRes, realMoney ? "res_tab_swap1.png" : "res_tab_swap2.png"};
}

}  // namespace

void GMLobbyScene::onEnter() {
    RoomsScene::onEnter();
    const float inset = notchInset();
    // The lists must exist before the zone's answer is handled, as `showBetTabs` uses both without
    // a null check.
    buildLists(inset);
    DebugSetBai::loadStaticData();
    buildButtons();
    buildTitle(inset);
    // Nothing is sent for the zone here, as that request is already under way; its answer closes
    // this dialog.
    showDialogWaiting();
    GMSendData::getInstance().getMyMoney();
    addItemMoveFrame({1202, 536});
}

void GMLobbyScene::buildLists(float inset) {
    // The inset is taken off on both sides. With a design width of 1280 and an inset of 40, the
    // rooms get 1280 - 200 - 80 = 1000, from x = 240 to 1240.
    buildRoomList({kDesignSize.width - kTabListWidth - 2 * inset, 480}, {inset + kTabListWidth, 0});
    // Both lists lie in the same place and start hidden; `showBetTabs` shows the one of the
    // current currency.
    for (engine::ListView** list : {&goldTabListView, &chipTabListView}) {
        *list = addList(this, {kTabListWidth, 470}, {inset, 0});
        (*list)->setVisible(false);
    }
}

void GMLobbyScene::buildButtons() {
    const auto addTool = [this](const ButtonArt& art, float x, Callback action) {
        auto* button = addButton(this, art, {x, kToolbarY}, std::move(action));
        GMCommon::autoScaleNode(button);
        return button;
    };
    // Without the swap button in the middle, the other two move 100 towards each other to close
    // the gap.
    const bool canSwap = isFullMode();
    addTool({kKeyRes, "res_quickplay1.png", "res_quickplay2.png"}, canSwap ? 460 : 560,
            [this] { doQuickPlay(); });
    addTool({kKeyRes, "res_taoban1.png", "res_taoban2.png"}, canSwap ? 1000 : 900,
            [this] { openCreateTable(); });
    swapMoneyButton = addTool(swapArt(myData().isRealMoney), 730, [this] { doChangeTypeMoney(); });
    swapMoneyButton->setVisible(canSwap);
}

void GMLobbyScene::buildTitle(float inset) {
    constexpr TextStyle kStyle{.font = kFontSystem3Title,
                               .size = 48,
                               .color = engine::kYellow,
                               .outline = 2,
                               .anchor = engine::kAnchorLeft};
    // The zone group picks the text: group 2 reads "chan_zone2". The left anchor lets names of
    // different length start at the same x.
    GMCommon::autoScaleNode(addLabel(this, text(fmt::format("chan_zone{}", myData().zoneGroup)), kStyle,
                                     {inset + 30, kToolbarY}));
}

void GMLobbyScene::registerGMEvent() {
    RoomsScene::registerGMEvent();
    addGMEvent(kGMEventEnterLobbyZone, this, &GMLobbyScene::onGMEventEnterLobbyZone);
    addGMEvent(kGMEventEditData, this, &GMLobbyScene::onGMEventEditData);
    addGMEvent(kGMEventCreateRoom, this, &GMLobbyScene::onGMEventCreateRoom);
    addGMEvent(kGMEventQuickPlay, this, &GMLobbyScene::onGMEventQuickPlay);
}

void GMLobbyScene::reConnectToServer() {
    RoomsScene::reConnectToServer();
    // The zone is entered again only after the login has succeeded, and currency and bet are read
    // at that moment, not when the connection was lost.
    setCallBackLoginSuccess([this] {
        const GM_ME_Data& me = myData();
        GMSendData::getInstance().enterZone(me.isRealMoney, me.zoneGroup, openBet(me.isRealMoney));
    });
}

// Asks for the bet whose tab was left open in the other currency, as each set of tabs keeps its
// state. On the first change that set is still empty, so the bet is 0. The flag changes without
// waiting for the answer, so that the answer fills the right tabs.
void GMLobbyScene::doChangeTypeMoney() {
    showDialogWaiting();
    const bool realMoney = !myData().isRealMoney;
    swapMoneyButton->setArt(swapArt(realMoney));
    GMSendData::getInstance().enterZone(realMoney, lobbyZone, openBet(realMoney));
    myData().isRealMoney = realMoney;
}

void GMLobbyScene::onGMEventEnterLobbyZone(GMJsonMessage message) {
    forceCloseAllDialog();
    const Fields zone = message.readFields();
    if (zone.empty()) {
        return;
    }
    // The tabs come first, since the searches by bet below need them.
    showBetTabs(zone.integers("b"));
    const int listedBet = zone.integer("dfB");
    if (zone.hasList("rs")) {
        // A player who comes back from a table finds its bet again, whichever one the server chose.
        auto* earlier = std::exchange(isFirstListing, false) ? findOldActive() : nullptr;
        // If the server lists bet 100 but the player last had 500, these rooms are dropped and 500
        // is requested. The answer to that is no longer the first listing, so it is shown as it
        // comes and cannot start another request.
        if (earlier && earlier->getGMValue() != listedBet) {
            onClickTabBet(earlier);
            return;
        }
        listRooms(zone.maps("rs"), kMinimumTiles);
    }
    OpenTabBetByValue(listedBet);
}

void GMLobbyScene::onGMEventEditData(GMJsonMessage message) {
    const Fields change = message.readFields();
    const int roomId = change.integer("rid");
    // Id 0 stands for a tile without a room, so it must not be looked up. A room that has no tile
    // here is ignored.
    if (auto* tile = roomId != 0 ? findTile(roomId) : nullptr) {
        tile->updateUserCount(change.integer("uC"));
    }
}

// A tile with a room joins it; one without creates a room at the open bet. While no tab is open
// there is no bet to create it at, and the tap does nothing.
void GMLobbyScene::callBackEnterRoom(GMItemRoom* tile) {
    const bool realMoney = myData().isRealMoney;
    if (const RoomDATA& room = tile->getRoomData(); room.roomId != 0) {
        joinRoom(room);
    } else if (const auto* tab = findCurrentActive(realMoney)) {
        showDialogWaiting();
        GMSendData::getInstance().createRoom(realMoney, tab->getGMValue(), kFullTable);
    }
}

void GMLobbyScene::doQuickPlay() {
    // With this switch on, the button opens the debug panel and no game is requested.
    if (kEnableDebugSetbai) {
        add(engine::create<DebugSetBai>(), kZoderShadowExtend + 10);
        return;
    }
    showDialogWaiting();
    GMSendData::getInstance().quickPlay(myData().isRealMoney);
}

void GMLobbyScene::openCreateTable() {
    std::vector<std::int64_t> bets;
    for (const auto* tab : currentTabs()) {
        bets.push_back(tab->getGMValue());
    }
    // `createTableUI` starts as null, so the panel has to be shown before it is given the bets.
    showPanel(createTableUI);
    createTableUI->setRoomData(std::move(bets));
}

void GMLobbyScene::onGMEventQuickPlay(GMJsonMessage message) {
    joinAssignedRoom(message.readFields());
}

void GMLobbyScene::onGMEventCreateRoom(GMJsonMessage message) {
    joinAssignedRoom(message.readFields());
}

// A refusal wins over a room in the same answer. With neither, the dialogs close and the player
// stays in the lobby.
void GMLobbyScene::joinAssignedRoom(const Fields& answer) {
    forceCloseAllDialog();
    if (const std::string refusal = answer.text("mgs"); !refusal.empty()) {
        showDialogServer(refusal);
    } else if (answer.hasMap("ri")) {
        joinRoom(RoomDATA::assigned(answer.map("ri")));
    }
}

}  // namespace vedo
