/*
 * Draws a room as a table tile and keeps the record behind it. The constructor builds the whole
 * picture once, with the figures and the seat limit hidden; refreshWithData then stores a record
 * and changes texts, frames and visibility to suit it. The caption depends on the player's current
 * zone: in kLobbyZoneGDau it is the room's name, elsewhere the rules of play. A tap passes the
 * tile itself to the click callback, so the callback can read the room from it.
 */
#include "entry/rooms/GMItemRoom.h"

#include <fmt/format.h>

#include "common/GMCommon.h"
#include "common/Texts.h"

namespace vedo {
namespace {

constexpr int kGameMode411 = 2;
constexpr int kChickenPotOn = 2;

constexpr TextStyle kTileTextStyle{.font = kFontSystem3Bold, .size = 24, .color = engine::kYellow};
constexpr float kRoomNameWidth = 250;

struct Figure {
    std::size_t seat = 0;
    int picture = 0;
    Vec2 scale;
    Vec2 position;
};

/// Back to front; those on the right are mirrored.
constexpr Figure kFigures[] = {
    {3, 1, {0.7, 0.7}, {77.64, 74.67}},
    {2, 1, {-0.7, 0.7}, {151.23, 74.67}},
    {0, 2, {1, 1}, {58.77, 49.44}},
    {1, 2, {-1, 1}, {168.36, 49.44}},
};

GMItemRoom::RoomDATA readIdentity(const Fields& room) {
    return {.roomId = room.integer("rid"),
            .roomName = room.text("rn"),
            .zoneName = room.text("zn"),
            .serverId = room.integer("sid"),
            .bet = room.integer("b")};
}

}  // namespace

// Leaves moneyType at 0. Fields absent from the entry, even the whole "rMt" map, read as 0 or
// empty.
GMItemRoom::RoomDATA GMItemRoom::RoomDATA::listed(const Fields& room) {
    RoomDATA data = readIdentity(room);
    data.maxUsers = room.integer("Mu");
    data.userCount = room.integer("uC");
    data.minMoney = room.integer("mM");
    const Fields modes = room.map("rMt");
    data.gameMode = modes.integer("gM");
    data.chickenMode = modes.integer("ckM");
    return data;
}

GMItemRoom::RoomDATA GMItemRoom::RoomDATA::assigned(const Fields& room) {
    RoomDATA data = readIdentity(room);
    data.moneyType = room.integer("aid");
    return data;
}

GMItemRoom::GMItemRoom(LobbyZone zone) {
    // kLobbyZoneGDau borrows the art of kLobbyZoneThuongNhan, for the table and the figures alike.
    const int artZone = zone == kLobbyZoneGDau ? kLobbyZoneThuongNhan : zone;
    setArt({kKeyRes, fmt::format("res_table{}.png", artZone)});
    buildFigures(artZone);
    addSprite(this, {kKeyRes, "res_dia_center.png"}, {118.47, 48.62});
    maxUsersLabel = addLabel(this, "4", kTileTextStyle, {118.47, 23.62});
    maxUsersLabel->setOutline(engine::kBlack, 2);
    maxUsersLabel->setVisible(false);
    typeLabel = addLabel(this, text("table_type_tudo"), kTileTextStyle, {149.33, -12.96});
    chickenIcon = addSprite(this, {kKeyRes, "res_gavang.png"}, {68.08, -11.87});

    onPress(
        this,
        [this] {
            // Calling an empty std::function would throw, so a tile without a callback ignores the
            // tap.
            if (const auto callback = getCallbackOnClick()) {
                callback(this);
            }
        },
        kSlightPressScale);
    GMCommon::autoScaleNode(this);
}

void GMItemRoom::buildFigures(int artZone) {
    for (const Figure& figure : kFigures) {
        auto* sprite = addSprite(this, {kKeyRes, fmt::format("res_user{}_{}.png", artZone, figure.picture)},
                                 figure.position);
        sprite->setScale(figure.scale);
        sprite->setVisible(false);
        // Drawing order and seat order differ: the two rear figures are created first but take
        // places 3 and 2, so two players show as the front pair.
        seatSprites.at(figure.seat) = sprite;
    }
}

void GMItemRoom::refreshWithData(const RoomDATA& data) {
    roomData = data;
    updateUserCount(roomData.userCount);
    if (myData().zoneGroup == kLobbyZoneGDau) {
        showRoomName();
    } else {
        showRules();
    }
}

void GMItemRoom::updateUserCount(int count) {
    roomData.userCount = count;
    int seat = 0;
    for (auto* figure : seatSprites) {
        // A count of 2 shows places 0 and 1 and hides 2 and 3; 0 hides all four, and 4 or more
        // shows all four.
        figure->setVisible(seat++ < count);
    }
}

void GMItemRoom::showRoomName() {
    typeLabel->setFitWidth(kRoomNameWidth);
    // Id 0 marks an empty slot, which gets a placeholder instead of its blank name.
    typeLabel->setText(roomData.roomId == 0 ? text("chan_room_null") : roomData.roomName);
    typeLabel->setX(119);
    chickenIcon->setVisible(false);
}

void GMItemRoom::showRules() {
    typeLabel->setText(text(roomData.gameMode == kGameMode411 ? "table_type_4_11" : "table_type_tudo"));
    chickenIcon->setFrame(
        frameOf({kKeyRes, roomData.chickenMode == kChickenPotOn ? "res_gavang.png" : "res_gaden.png"}));
    // The label has been hidden since construction; limits of 2 and 3 bring it out.
    if (roomData.maxUsers == 2 || roomData.maxUsers == 3) {
        maxUsersLabel->setText(GMCommon::intToStr(roomData.maxUsers));
        maxUsersLabel->setVisible(true);
    }
}

}  // namespace vedo
