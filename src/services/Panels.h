#pragma once

#include <string>

#include "ui/dialogs/GMDialogExtend.h"

// What the popups of the player services share.

namespace vedo {

/// Where a list popup turns its spinner.
inline constexpr Vec2 kListSpinnerAt{634, 250};

/// The frame of the profile and of the create-table popup.
PanelFrame smallPanel(const Art& title);
/// A large window with a column for tabs on its left.
PanelFrame sidebarPanel(const Art& title);

/// A title longer than `maxBytes` ends with the word that reaches that length, and " ...".
std::string cutAfterWord(const std::string& title, std::size_t maxBytes);

}  // namespace vedo
