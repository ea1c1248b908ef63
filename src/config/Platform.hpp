#pragma once

#include <string>

// The platforms the game is built for. Only the first three are ever compared;
// any other platform gets the desktop behaviour.
class Platform {
public:
    static const std::string android;
    static const std::string ios;
    static const std::string playbook;
    static const std::string desktop;
};
