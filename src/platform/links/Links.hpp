#pragma once

#include <functional>
#include <string>

// Opening links (web addresses, store links, apps' own URL schemes) in the
// platform's browser or handler.
class Links {
public:
    using Opener = std::function<void(const std::string&)>;
    using SchemeQuery = std::function<bool(const std::string&)>;

    // Hands the link to the system. The system does not tell whether anything
    // opened; only a refusal is noted (on stderr).
    static void open(const std::string& url);
    // Whether an app answers the given link's URL scheme; no desktop has the
    // query, so it answers false unless one is installed.
    static bool canOpenScheme(const std::string& url);

    // Replaces the system's opener (tests record links instead); an empty
    // function goes back to the system.
    static void install(Opener opener);
    // Replaces the URL-scheme query (tests answer it themselves); an empty
    // function goes back to the platform's answer.
    static void installSchemeQuery(SchemeQuery query);
    // Whether an opener or a query of someone's own is installed.
    static bool installed();

    // Installs an opener and a query for the guard's life, then puts back
    // the ones before. An empty query leaves the platform's answer.
    class Guard {
    public:
        explicit Guard(Opener opener, SchemeQuery query = {});
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Opener previousOpener_;
        SchemeQuery previousQuery_;
    };
};
