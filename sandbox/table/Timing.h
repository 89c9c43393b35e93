#pragma once

#include "sandbox/base/Clock.h"

namespace sandbox::timing {

// Announced to the client.
constexpr Millis kTurn = 20s, kQuickTurn = 10s;
constexpr Millis kReady = 15s, kTournamentReady = 25s;
constexpr Millis kDealAndPick = 15'100ms, kPick = 10s;
constexpr Millis kBeforeDeclaration = 2s, kDeclaration = 30s, kResults = 8s;

/// Added to a person's time, so that a tap in the ring's last moment still counts.
constexpr Millis kGrace = 500ms;

// How long the client's cards are on the move.
constexpr Millis kAfterDeal = 4'900ms, kAfterStockPick = 450ms, kAfterCaiPick = 3'800ms,
                 kAfterAutoPick = 4'200ms;
constexpr Millis kAfterDiscard = 550ms, kAfterDraw = 350ms, kAfterEat = 700ms, kAfterTraCua = 650ms;
constexpr Millis kHandOpening = 1'600ms;

/// How long a tournament table puts off its first deal for those who are not there yet.
constexpr Millis kWaitForEntrants = 45s;

/// The last draw stays in view this long before a drawn hand is called.
constexpr Millis kBeforeDrawnHand = 1'200ms;

}  // namespace sandbox::timing
