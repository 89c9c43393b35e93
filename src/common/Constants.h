#pragma once

#include "engine/core/Color.h"

namespace vedo {

inline constexpr auto kFontSystem3NarrowBold = "fonts/ARIALNB.TTF";
inline constexpr auto kFontSystem3Bold = "fonts/arialbd.ttf";
inline constexpr auto kFontSystem3Medium = "fonts/arial.ttf";
inline constexpr auto kFontSystem3Title = "fonts/UTM_Netmuc_KT.ttf";

inline constexpr engine::Color kColorButtonText{40, 40, 40};
inline constexpr engine::Color kColorMoneyWin{255, 225, 120};
inline constexpr engine::Color kColorMoneyLoss{255, 60, 61};

// The sprite sheets, and the keys under which GMImageManager registers their frames.
inline constexpr auto kPathRes = "res.plist";
inline constexpr auto kKeyRes = "res";
inline constexpr auto kPathCards = "cards.plist";
inline constexpr auto kKeyCards = "cards";
inline constexpr auto kPathPopups = "popup.plist";
inline constexpr auto kKeyPopups = "popup";
inline constexpr auto kPathSelectGame = "selectgame.plist";
inline constexpr auto kKeySelectGame = "selectgame";
/// This sheet comes with the extension pack.
inline constexpr auto kPathGameData = "data.plist";
inline constexpr auto kKeyGameData = "gamedata";

// Keys of the stored settings.
inline constexpr auto k_Save_User = "username";
/// A key of the secure store, never of the plain one.
inline constexpr auto k_Save_Pass = "password";
inline constexpr auto k_RememberPass = "rememberPass";
inline constexpr auto kVibrate = "vibrate";
inline constexpr auto kSoundOn = "sound_enable";
inline constexpr auto kInviteOn = "invite_enable";
inline constexpr auto kbAutoReady = "kbAutoReady";
inline constexpr auto kGamePartnerId = "gamePartnerID";
inline constexpr auto kGameDeeplink = "gameDeeplink";

// Node names of server boxes, by which a later box closes an earlier one.
inline constexpr auto kTAGNAME_INGAME_DIALOG = "kTAGNAME_INGAME_DIALOG";
inline constexpr auto kTAGNAME_GDAU_START_DIALOG = "kTAGNAME_GDAU_START_DIALOG";

/// How many cards a seat's discard column shows.
inline constexpr int kMaxDisplayCardTri = 7;

// In seconds.
inline constexpr float kDialogTimeShow = 0.2F;
inline constexpr float kDialogTimeHiden = 0.15F;
inline constexpr float kTimeLoading = 3.0F;

// The z-orders of a scene's two dim layers: behind framed dialogs, and behind full panels.
inline constexpr int kZoderShadow = 999;
inline constexpr int kZoderShadowExtend = 990;

// Chosen when the build is configured, and defined in one file so that a change recompiles only that.
extern const bool kEnableDebugSetbai;
extern const char* const kFacebookAppId;

}  // namespace vedo
