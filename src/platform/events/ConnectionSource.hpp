#pragma once

#include <cstdint>

// What a Connection takes its listener off: a Signal, or a display object's
// event listeners. Listeners are known there by an id.
class ConnectionSource {
public:
    virtual ~ConnectionSource() = default;
    virtual void disconnect(std::uint64_t id) = 0;
    virtual bool isConnected(std::uint64_t id) const = 0;
};
