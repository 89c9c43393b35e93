#pragma once

#include <vector>

#include "entry/rooms/GMRoomGroup.h"
#include "ui/GMBaseScene.h"

namespace vedo {

/// What the zone lobby and the tournament lobby share: the backdrop, the header bar, the grid of room
/// tiles, the way into a room and the way back to the zone selection.
class RoomsScene : public GMBaseScene {
public:
    using RoomDATA = GMItemRoom::RoomDATA;

    bool init();
    void onBackButtonKey() override;

protected:
    void onEnter() override;

    /// A tile was tapped.
    virtual void callBackEnterRoom(GMItemRoom* tile) = 0;

    void buildRoomList(Size size, Vec2 corner);
    /// Replaces the grid by these rooms, which it returns. Empty slots follow them: at least one, and as
    /// many as it takes to reach `minimumTiles` and to fill the last column.
    std::vector<RoomDATA> listRooms(const std::vector<Fields>& rooms, std::size_t minimumTiles);
    /// The first tile of that room, or null.
    GMItemRoom* findTile(int roomId) const;
    /// Waits behind the spinner, and moves to the room's server first if that is another.
    void joinRoom(const RoomDATA& room);

    /// The player's zone when the scene was made.
    LobbyZone lobbyZone = kLobbyZoneBinhDan;

private:
    void pushBackItemRoom(const RoomDATA& room);

    engine::ListView* roomListView = nullptr;
    std::vector<GMRoomGroup*> roomGroups;
};

}  // namespace vedo
