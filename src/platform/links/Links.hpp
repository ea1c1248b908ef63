#pragma once

#include <functional>
#include <string>

// Opening links (web addresses, store links, apps' own URL schemes) in the
// platform's browser or handler.
class Links {
public:
    // Hands the link to the system. The system does not tell whether anything
    // opened; only a refusal is noted (on stderr).
    static void open(const std::string& url);
    // Whether an app answers the given link's URL scheme; no desktop has the
    // query, so it answers false unless one is installed.
    static bool canOpenScheme(const std::string& url);

    // Replaces the system's opener (tests record links instead); an empty
    // function goes back to the system.
    static void install(std::function<void(const std::string&)> opener);
    // Replaces the URL-scheme query (tests answer it themselves); an empty
    // function goes back to the platform's answer.
    static void installSchemeQuery(std::function<bool(const std::string&)> query);
};
