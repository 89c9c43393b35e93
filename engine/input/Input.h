#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The one finger, in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// `began` claims the touch by returning true; only then do the others hear of it.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A claimed touch goes to nothing further back.
    bool swallows = true;
};

enum class Key {
    Other,
    Enter,
    Tab,
    Backspace,
    Delete,
    SelectAll,
    Back,
    Left,
    Right,
    Home,
    End,
    Copy,
    Cut,
    Paste
};

struct KeyEvent {
    Key key = Key::Other;
    bool pressed = true;
    bool shift = false;
};

struct PointerEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
};

/// Positive notches roll away from the player, towards the start of a list.
struct WheelEvent {
    Vec2 location;
    float notches = 0;
};

/// Typed text, or with `composing` the input method's unfinished text, which replaces the last such one.
struct TextEvent {
    std::string text;
    bool composing = false;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace engine
