#pragma once

#include "platform/audio/SoundData.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The embedded sounds, by class name. A class is defined once with the
// function that makes its samples; the samples are made on first use and
// kept for the life of the application.
class SoundLibrary {
public:
    using Synthesiser = std::function<SoundData()>;

    // Defines a class; a class already defined keeps its first definition.
    static void define(const std::string& className, Synthesiser synthesiser);
    static bool has(const std::string& className);
    // The samples of a class, made now if not made yet; throws Error for a
    // class that is not defined (a fault of the game's sounds).
    static std::shared_ptr<const SoundData> data(const std::string& className);
    static std::vector<std::string> classNames();
};
