#include "platform/links/Links.hpp"

#include <SDL.h>

#include <iostream>

namespace {
Links::Opener& installedOpener() {
    static Links::Opener opener;
    return opener;
}
Links::SchemeQuery& installedQuery() {
    static Links::SchemeQuery query;
    return query;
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

bool Links::canOpenScheme(const std::string& url) {
    if (auto& query = installedQuery()) return query(url);
    return false;
}

void Links::installSchemeQuery(SchemeQuery query) { installedQuery() = std::move(query); }

void Links::install(Opener opener) { installedOpener() = std::move(opener); }

bool Links::installed() { return installedOpener() || installedQuery(); }

Links::Guard::Guard(Opener opener, SchemeQuery query)
    : previousOpener_(std::move(installedOpener())), previousQuery_(std::move(installedQuery())) {
    installedOpener() = std::move(opener);
    installedQuery() = std::move(query);
}

Links::Guard::~Guard() {
    installedOpener() = std::move(previousOpener_);
    installedQuery() = std::move(previousQuery_);
}
