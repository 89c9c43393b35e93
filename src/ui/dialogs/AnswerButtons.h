#pragma once

#include "ui/Layout.h"

namespace vedo {

// Where things stand on "pop_bg1.png", the frame of the message boxes.
inline constexpr Vec2 kBoxTitleAt{254.52, 233.68};
inline constexpr Vec2 kBoxTextAt{254.52, 153.19};
inline constexpr Vec2 kBoxButtonAt{254.52, 65.17};
inline const Art kBoxFrame{kKeyPopups, "pop_bg1.png"};

/// Sets a text, in smaller letters if it is taller than `room`: by default, what a message box has
/// between its title and its buttons.
void setBoxText(engine::Label* label, const std::string& content, float room = 112);

/// The OK and Cancel of a message box, at first on top of each other.
struct AnswerButtons {
    GMButtonFrame* ok = nullptr;
    GMButtonFrame* cancel = nullptr;

    static AnswerButtons addTo(engine::Node* frame, Callback onOk, Callback onCancel);

    /// Puts the two side by side, or OK alone in the middle.
    void offerCancel(bool offered) const;
};

/// Gives "pop_bg2.png", the frame of the settings and of the small forms, its title, OK and Cancel.
void furnishForm(engine::Node* frame, const std::string& title, Callback onOk, Callback onCancel);

}  // namespace vedo
