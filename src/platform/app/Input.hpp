#pragma once

#include <cstdint>

// Keys as the game knows them. The named values follow the classic desktop
// key codes (letters and digits are their upper-case ASCII codes), so a key
// the game does not name still arrives with a stable code. Escape also stands
// for the platform's back button.
enum class KeyCode : std::int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Digit0 = 48,  // Digit0 + n is digit n
    A = 65,       // A + n is the n-th letter
    Z = 90,
};

struct KeyboardInput {
    KeyCode keyCode = KeyCode::Unknown;
};

// A pointer position in stage pixels (one stage pixel is one window pixel).
// `touch` tells a finger from the mouse.
struct PointerInput {
    double x = 0;
    double y = 0;
    bool touch = false;
};

// A turn of the mouse wheel with the pointer at (x, y), in stage pixels:
// `notches` rolled away from the player (towards a page's top) count
// positive; a touchpad gives parts of one.
struct WheelInput {
    double x = 0;
    double y = 0;
    double notches = 0;
};

// The system pointer's look over the window.
enum class Cursor { Arrow, Hand };
