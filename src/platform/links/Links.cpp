#include "platform/links/Links.hpp"

#include <SDL.h>

#include <iostream>

namespace {
std::function<void(const std::string&)>& installed() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
std::function<bool(const std::string&)>& installedQuery() {
    static std::function<bool(const std::string&)> query;
    return query;
}
}  // namespace

void Links::open(const std::string& url) {
    if (auto& opener = installed()) {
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

bool Links::canOpenScheme(const std::string& url) {
    if (auto& query = installedQuery()) return query(url);
    return false;
}

void Links::installSchemeQuery(std::function<bool(const std::string&)> query) { installedQuery() = std::move(query); }

void Links::install(std::function<void(const std::string&)> opener) { installed() = std::move(opener); }
