#pragma once

#include <span>

namespace vedo {

/// A scoring combination (cước) of a winning hand: its id on the wire and the keys of its texts.
struct Combination {
    int id;
    /// On the button that offers it, which the counts of one combination share.
    const char* captionKey;
    const char* descriptionKey;
};

/// In the order of their ids.
std::span<const Combination> allCombinations();

}  // namespace vedo
