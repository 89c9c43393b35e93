#pragma once

#include <vector>

#include "chan/seat/GMUserData.h"
#include "engine/core/Ref.h"

namespace vedo {

class Fields;

/// A user's record with the card indices from which the seat is rebuilt when a hand is joined under way.
struct GMUserDataChan : GMUserData, engine::Object {
    /// From the map of a user who enters the room.
    static engine::Ref<GMUserDataChan> create(const Fields& user);
    /// From an entry of the room's snapshot, which also has the status and the cards.
    static engine::Ref<GMUserDataChan> createFromSnapshot(const Fields& user);

    /// The cards of the eaten groups (cửa trên), group by group.
    std::vector<int> eatenCards;
    /// The discard column (cửa trì), oldest first.
    std::vector<int> columnCards;
    std::vector<int> handCards;
    /// One for each eaten group.
    std::vector<int> groupIndices;
    /// The cards of the column that came from the hand.
    std::vector<int> ownDiscards;
};

}  // namespace vedo
