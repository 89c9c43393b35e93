/*
 * Places room tiles in a column and finds them by room id; callers must test isFull first, as
 * push_back does not.
 */
#include "entry/rooms/GMRoomGroup.h"

namespace vedo {
namespace {

constexpr Size kColumnSize{268, 480};
constexpr float kTopTileY = 406;
constexpr float kTilePitch = 166;

}  // namespace

GMRoomGroup::GMRoomGroup() {
    loadBox(kClearBox, kColumnSize);
}

void GMRoomGroup::push_back(Ref<GMItemRoom> tile) {
    // The size before insertion is the new tile's index, so the heights run 406, 240, 74.
    const Vec2 place{kColumnSize.width / 2, kTopTileY - static_cast<float>(rooms.size()) * kTilePitch};
    rooms.push_back(addAt(std::move(tile), place));
}

GMItemRoom* GMRoomGroup::findItemByIndex(int roomId) const {
    for (auto* tile : rooms) {
        if (tile->getRoomData().roomId == roomId) {
            return tile;
        }
    }
    return nullptr;
}

}  // namespace vedo
