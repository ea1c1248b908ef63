#pragma once

// Registers every symbol of the art library. Each art module adds its own
// registration call to Art::registerAll.
class Art {
public:
    // Safe to call more than once.
    static void registerAll();
};
