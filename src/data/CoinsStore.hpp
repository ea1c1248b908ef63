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
    // Throws Error, naming it, when the backing store is there but must not
    // be opened at all (a link, a pipe): asked before anything is written.
    virtual void checkFiles() {}
    // Opens or creates the backing store and loads the balance.
    virtual void init() = 0;
    // Starts a store that did not exist, with the start balance credited:
    // saved, then announced. By default `init`, then `add`; a store that can
    // be made whole in one step overrides it, so that no interruption leaves
    // a store that exists without its start balance.
    virtual void create(std::uint32_t startBalance) {
        init();
        add(startBalance);
    }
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
