#pragma once

#include <vector>

#include "entry/rooms/GMItemRoom.h"

namespace vedo {

/// A column of room tiles, filled from the top.
class GMRoomGroup : public GMImageViewFrame {
public:
    static constexpr std::size_t kCapacity = 3;

    GMRoomGroup();

    void push_back(Ref<GMItemRoom> tile);
    bool isFull() const { return rooms.size() >= kCapacity; }
    /// The topmost tile of that room, or null.
    GMItemRoom* findItemByIndex(int roomId) const;

private:
    std::vector<GMItemRoom*> rooms;
};

}  // namespace vedo
