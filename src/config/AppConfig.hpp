#pragma once

#include <filesystem>
#include <string>

// The build's compiled-in configuration.
class AppConfig {
public:
    static const std::string version;
    // The names the application's window and storage folder go by.
    static const std::string organisation;
    static const std::string application;
    static constexpr int build = 2;
    // A build setting: "desktop" for this build.
    static const std::string platform;
    // A build setting: the shots are played on the touch screen's two
    // buttons; this build plays them from the keyboard.
    static constexpr bool touchControls = false;

    // The application's private storage folder (created when missing).
    // Throws Error naming the folder and the reason when it cannot be made
    // or written: the game keeps its files there or nowhere.
    static std::filesystem::path storageDirectory();

    static const std::string rateUrl;
    static const std::string mardleBatUrl;
    static const std::string mardleServeUrl;
    static const std::string tarnwickUrl;

    // Game-centre leaderboard categories; this build reports to none.
    static const std::string gkScore;
    static const std::string gkLevel;
    static const std::string gkSixtySecs;

    static constexpr bool debug = false;

    // A build setting; never logged or shown.
    static const std::string analyticsId;
};
