#pragma once

#include "platform/app/Input.hpp"

#include <SDL.h>

// Between SDL's key codes and the game's. The back button reads as Escape.
KeyCode keyCodeFromSdl(SDL_Keycode key);
SDL_Keycode sdlKeyFromKeyCode(KeyCode key);
