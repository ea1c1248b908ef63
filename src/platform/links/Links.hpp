#pragma once

#include <string>

// Opening links (web addresses, store links, apps' own URL schemes) in the
// platform's browser or handler. The composition root owns the one the game
// uses and hands it to the screens that open links; tests give a recorder.
class Links {
public:
    Links() = default;
    virtual ~Links() = default;
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    // Hands the link to the system. The system does not tell whether anything
    // opened; only a refusal is noted (on stderr).
    virtual void open(const std::string& url);
    // Whether an app answers the given link's URL scheme; no desktop has the
    // query, so it answers false.
    virtual bool canOpenScheme(const std::string& url);
};
