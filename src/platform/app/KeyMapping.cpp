/*
 * Translates key codes between SDL and the game in both directions. Both functions scan one shared
 * table of named keys first, then compute letters and digits by offset, since those form unbroken
 * runs on both sides. A key that neither step knows comes out as the Unknown value of the target
 * side.
 */
#include "platform/app/KeyMapping.hpp"

#include <array>
#include <utility>

namespace {
// Order matters: the reverse lookup stops at the first row with a matching game key, so the main
// key must stand before its second one. Return gives SDLK_RETURN, not SDLK_KP_ENTER.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 22> NAMED_KEYS{{
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_LSHIFT, KeyCode::Shift},
    {SDLK_LCTRL, KeyCode::Control},
    {SDLK_LALT, KeyCode::Alt},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_END, KeyCode::End},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_UP, KeyCode::Up},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_DELETE, KeyCode::Delete},
    // Second keys of a kind, found only in the SDL-to-game direction.
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_RSHIFT, KeyCode::Shift},
    {SDLK_RCTRL, KeyCode::Control},
    {SDLK_RALT, KeyCode::Alt},
    {SDLK_AC_BACK, KeyCode::Escape},
}};
}  // namespace

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    for (auto& [sdl, code] : NAMED_KEYS) {
        if (sdl == key) return code;
    }
    // SDL numbers letters by their lower-case ASCII codes, the game by upper-case ones: SDLK_c
    // (99) is 2 past SDLK_a, so it becomes 65 + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    }
    return KeyCode::Unknown;
}

SDL_Keycode sdlKeyFromKeyCode(KeyCode key) {
    for (auto& [sdl, code] : NAMED_KEYS) {
        if (code == key) return sdl;
    }
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
        return SDLK_a + (k - static_cast<int>(KeyCode::A));
    }
    if (k >= static_cast<int>(KeyCode::Digit0) && k < static_cast<int>(KeyCode::Digit0) + 10) {
        return SDLK_0 + (k - static_cast<int>(KeyCode::Digit0));
    }
    return SDLK_UNKNOWN;
}
