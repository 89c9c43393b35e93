#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/GM_ME_Data.h"
#include "net/Fields.h"
#include "ui/Layout.h"

namespace vedo {

/// The tile of one room in a lobby: a table with a figure for each seated player.
class GMItemRoom : public GMButtonFrame {
public:
    /// All that the lobby knows of a room. The default record is an empty slot.
    struct RoomDATA {
        int roomId = 0;
        std::string roomName{};
        int maxUsers = 0;
        int userCount = 0;
        std::string zoneName{};
        int serverId = 0;
        int bet = 0;
        int minMoney = 0;
        /// 1 gold, 2 chips; 0 in a listed room.
        int moneyType = 0;
        int gameMode = 0;
        int chickenMode = 0;

        /// From an entry of a room list.
        static RoomDATA listed(const Fields& room);
        /// From the room that the server picked or made for the player.
        static RoomDATA assigned(const Fields& room);
    };
    using ClickCallback = std::function<void(GMItemRoom*)>;

    explicit GMItemRoom(LobbyZone zone);
    static Ref<GMItemRoom> create(LobbyZone zone) { return engine::make<GMItemRoom>(zone); }

    const RoomDATA& getRoomData() const { return roomData; }
    /// Leaves the picture as it is.
    void setRoomData(RoomDATA data) { roomData = std::move(data); }
    void refreshWithData(const RoomDATA& data);
    void updateUserCount(int count);

    ClickCallback getCallbackOnClick() const { return callbackOnClick; }
    void setCallbackOnClick(ClickCallback callback) { callbackOnClick = std::move(callback); }

private:
    void buildFigures(int artZone);
    void showRoomName();
    void showRules();

    RoomDATA roomData;
    ClickCallback callbackOnClick;
    /// In the order in which players take them.
    std::array<engine::Sprite*, 4> seatSprites{};
    engine::Label* typeLabel = nullptr;
    engine::Label* maxUsersLabel = nullptr;
    engine::Sprite* chickenIcon = nullptr;
};

}  // namespace vedo
