#include "platform/links/Links.hpp"

#include <SDL.h>

#include <iostream>

namespace {
Links::Opener& installedOpener() {
    static Links::Opener opener;
    return opener;
}
}  // namespace

void Links::open(const std::string& url) {
    if (auto& opener = installedOpener()) {
        opener(url);
        return;
    }
    if (url.empty()) {
        std::cerr << "Loftwhack: no link to open" << std::endl;
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "Loftwhack: could not open " << url << ": " << SDL_GetError() << std::endl;
    }
}

bool Links::canOpenScheme(const std::string&) { return false; }

void Links::install(Opener opener) { installedOpener() = std::move(opener); }

bool Links::installed() { return static_cast<bool>(installedOpener()); }

Links::Guard::Guard(Opener opener) : previous_(std::move(installedOpener())) { installedOpener() = std::move(opener); }

Links::Guard::~Guard() { installedOpener() = std::move(previous_); }
