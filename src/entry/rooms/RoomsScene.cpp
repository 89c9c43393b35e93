/*
 * Shows the rooms of a lobby as a horizontal list of three-tile columns and handles the ways in
 * and out. A derived scene must call buildRoomList before listRooms, because the list view is null
 * until then. Each tile, empty slots included, reports its tap to callBackEnterRoom, which the
 * derived scene implements.
 */
#include "entry/rooms/RoomsScene.h"

#include <algorithm>

#include "net/GMSendData.h"
#include "services/GMHeaderBarLayer.h"
#include "ui/Router.h"

namespace vedo {

bool RoomsScene::init() {
    if (!GMBaseScene::init()) {
        return false;
    }
    lobbyZone = static_cast<LobbyZone>(myData().zoneGroup);
    addSprite(this, {kPlainFile, "loading/lobby_bg.png"}, visibleSize().centre());
    return true;
}

void RoomsScene::onEnter() {
    GMBaseScene::onEnter();
    GMHeaderBarLayer::addTo(this, GMHeaderBarLayer::Host::Lobby);
}

void RoomsScene::onBackButtonKey() {
    if (IsDisPlayingDialog() || isReconnecting()) {
        return;
    }
    GMSendData::getInstance().quitZone();
    router().open(Screen::ZoneSelection, this);
}

void RoomsScene::buildRoomList(Size size, Vec2 corner) {
    roomListView = addList(this, size, corner, engine::Axis::Horizontal);
    roomListView->setShowsScrollBar(true);
}

std::vector<RoomsScene::RoomDATA> RoomsScene::listRooms(const std::vector<Fields>& rooms,
                                                        std::size_t minimumTiles) {
    // These are plain pointers to columns of the list, so both are emptied together; otherwise the
    // first new tile could go to a column of the old grid.
    roomGroups.clear();
    roomListView->clear();

    std::vector<RoomDATA> records;
    for (const Fields& room : rooms) {
        pushBackItemRoom(records.emplace_back(RoomDATA::listed(room)));
    }
    // The extra column guarantees an empty slot: 7 rooms give 3 columns with 2 empty tiles, 6
    // rooms give 3 columns with 3 empty tiles.
    const std::size_t columns = records.size() / GMRoomGroup::kCapacity + 1;
    const std::size_t tiles = std::max(minimumTiles, columns * GMRoomGroup::kCapacity);
    for (std::size_t slot = records.size(); slot < tiles; ++slot) {
        pushBackItemRoom({});
    }
    return records;
}

void RoomsScene::pushBackItemRoom(const RoomDATA& room) {
    if (roomGroups.empty() || roomGroups.back()->isFull()) {
        roomGroups.push_back(roomListView->append(engine::make<GMRoomGroup>()));
    }
    auto tile = GMItemRoom::create(lobbyZone);
    tile->setCallbackOnClick([this](GMItemRoom* tapped) { callBackEnterRoom(tapped); });
    tile->refreshWithData(room);
    roomGroups.back()->push_back(std::move(tile));
}

GMItemRoom* RoomsScene::findTile(int roomId) const {
    for (const auto* column : roomGroups) {
        // Id 0 matches the first empty slot.
        if (auto* tile = column->findItemByIndex(roomId)) {
            return tile;
        }
    }
    return nullptr;
}

void RoomsScene::joinRoom(const RoomDATA& room) {
    // The switch has a spinner of its own, whose time-out reconnects should the server be unknown.
    if (room.serverId != currentRoom().serverId) {
        showDialogWaiting();
    }
    // The id is copied into the callback, which may run after the caller's record is gone.
    runOnServer(room.serverId, [this, roomId = room.roomId] {
        showDialogWaiting();
        GMSendData::getInstance().joinRoom(roomId);
    });
}

}  // namespace vedo
