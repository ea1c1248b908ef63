#pragma once

#include <functional>
#include <string>

// Opening links (web addresses, store links, apps' own URL schemes) in the
// platform's browser or handler.
class Links {
public:
    using Opener = std::function<void(const std::string&)>;

    // Hands the link to the system. The system does not tell whether anything
    // opened; only a refusal is noted (on stderr).
    static void open(const std::string& url);
    // Whether an app answers the given URL scheme; no desktop has the query.
    static bool canOpenScheme(const std::string& scheme);

    // Replaces the system's opener (tests record links instead); an empty
    // function goes back to the system.
    static void install(Opener opener);
    static bool installed();

    // Installs an opener for the guard's life, then puts back the one before.
    class Guard {
    public:
        explicit Guard(Opener opener);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Opener previous_;
    };
};
