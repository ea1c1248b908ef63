#pragma once

#include "engine/events/Signal.hpp"

#include <cstdint>

// The coin balance, held in memory once started; every change is saved at once
// and then announced.
class CoinsStore {
public:
    virtual ~CoinsStore() = default;

    // Whether the backing store exists already (asked before `init`).
    virtual bool exists() = 0;
    // Opens or creates the backing store and loads the balance.
    virtual void init() = 0;
    virtual void add(std::uint32_t amount) = 0;
    // Never below 0.
    virtual void remove(std::uint32_t amount) = 0;
    virtual std::uint32_t get() const = 0;

    // The new balance, after every `add` and `remove`, once it is saved.
    Signal<std::int32_t> coinsChanged;

protected:
    static std::int32_t added(std::int32_t coins, std::uint32_t amount);
    static std::int32_t removed(std::int32_t coins, std::uint32_t amount);
};
