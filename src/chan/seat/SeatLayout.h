#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Geometry.h"

namespace vedo {

/// Where the cards of one display slot lie, in the space of the table's card layer.
struct SeatLayout {
    /// A run of cards that starts at `anchor`, and with `flip` grows leftward.
    struct Strip {
        engine::Vec2 anchor;
        bool flip = false;
        int z = 0;
    };

    Strip eaten;
    Strip column;
    /// From the seat to the centre of its fan.
    engine::Vec2 fanOffset;
    /// Where the middle of the fan points, in degrees clockwise from straight up.
    float fanAngle = 0;
    /// A discard column is squeezed into this many card steps.
    std::size_t columnLimit = 0;

    /// For the four display slots, fitted to the shape of the screen.
    static std::array<SeatLayout, 4> forScreen();

    /// The place of card `i` in a column whose first `count` cards share the room.
    float columnPlace(std::size_t i, std::size_t count) const;
    /// The place of a column's newest card, which stays clear of the `older` ones.
    float newestPlace(std::size_t older) const { return columnPlace(older, older); }
};

}  // namespace vedo
