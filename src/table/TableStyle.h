#pragma once

#include <string>

#include "common/GMCommon.h"
#include "ui/Layout.h"

// What the files of the table share: its layers, its lettering and the meaning of the room's numbers.

namespace vedo {

/// The z-order of the scene's buttons and captions.
inline constexpr int kControlsZ = 333;
/// Within the table layer: the seats, and the notices across the mat.
inline constexpr int kSeatsZ = 9999;

inline constexpr Vec2 kReadyClockAt{320, -180};
inline constexpr float kToastSeconds = 2;

inline constexpr Color kCaptionColor{255, 201, 78};
inline constexpr TextStyle kCaptionStyle{.size = 20, .color = kCaptionColor, .anchor = engine::kAnchorLeft};
/// Heavily outlined, because the notices cross the white dish.
inline constexpr TextStyle kNoticeStyle{
    .font = kFontSystem3Title, .size = 50, .color = engine::kYellow, .outline = 3};

inline const Art kStockCardBack{kKeyRes, "card_bg.png"};

enum GameState : int { kWaiting = 1, kWaitingForReady = 2, kDealing = 3, kPlaying = 4 };
enum GameMode : int { kFreePlay = 1, kMode411 = 2 };
enum GameSpeed : int { kNormalSpeed = 1, kQuickSpeed = 2 };
enum PotMode : int { kPotOff = 1, kPotOn = 2 };

inline bool isHandRunning() {
    return currentRoom().gameState >= kDealing;
}

inline bool isTournamentTable() {
    return myData().zoneGroup == kLobbyZoneGDau;
}

/// The server's times are in milliseconds; rings and clocks drop the fraction.
constexpr float wholeSeconds(int milliseconds) {
    const int seconds = milliseconds / 1000;
    return static_cast<float>(seconds);
}

/// Undoes the stretch of the layout on `node`, and returns it.
template <class T>
T* unstretched(T* node) {
    GMCommon::autoScaleNode(node);
    return node;
}

}  // namespace vedo
