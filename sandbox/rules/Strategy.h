#pragma once

#include "sandbox/rules/Round.h"

namespace sandbox {

/// A move towards ù for an awaited player, judged from that player's hand and the open cards alone.
/// It commits no fault, and turns down a win worth less than leastPoints.
Move sensibleMove(const Round& round, int who, int leastPoints);

/// The same, but now and then it lets a card go that it should eat, most often early in the hand.
Move casualMove(const Round& round, int who, int leastPoints, Random& random);

/// What a time-out does: draw, pass, decline, or part with the least useful card.
Move idleMove(const Round& round, int who);

}  // namespace sandbox
