/*
 * Hands links to the system through SDL; an empty link or a refusal is written to stderr and not
 * reported to the caller.
 */
#include "platform/links/Links.hpp"

#include <SDL.h>

#include <iostream>

void Links::open(const std::string& url) {
    if (url.empty()) {
        std::cerr << "Loftwhack: no link to open" << std::endl;
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "Loftwhack: could not open " << url << ": " << SDL_GetError() << std::endl;
    }
}

bool Links::canOpenScheme(const std::string&) { return false; }
