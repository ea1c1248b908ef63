#pragma once

#include "platform/events/Signal.hpp"

#include <cstdint>
#include <vector>

// A change of the balance that a booking of the settings database owes the
// coin store (the coins of a finished game, the price of a purchase). The
// bookings are numbered from 1 in the order they are made, and `booked` is
// set once the booking is on disk in the settings database.
struct CoinBooking {
    std::int64_t number = 0;
    // Coins earned; coins spent when negative.
    std::int32_t amount = 0;
    bool booked = false;

    bool operator==(const CoinBooking&) const = default;
};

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

    // Whether the store takes bookings: false when its balance could not be
    // read, so that nothing of this run is owed to it.
    virtual bool takesBookings() const { return true; }
    // The balance with the bookings owed to it, in the order of their
    // numbers. Those booked and numbered after `lastBooking` are saved into
    // the balance in one write that keeps the last number too, so that a
    // booking offered again (after a stop at any moment) counts once; those
    // not booked yet count in memory only. Announced. False when the booked
    // ones could not be saved: the balance in memory counts them all the same.
    virtual bool settle(const std::vector<CoinBooking>& owed) = 0;
    // The number of the last booking saved into the balance (0 for none).
    virtual std::int64_t lastBooking() const = 0;
    // False while the last save of the balance failed.
    virtual bool saving() const { return true; }
    // Saves the balance again after a save that failed (the file could not
    // be built, the disk was full).
    virtual void saveAgain() {}

    // The new balance, after every `add` and `remove`, once it is saved.
    Signal<std::int32_t> coinsChanged;

protected:
    static std::int32_t added(std::int32_t coins, std::uint32_t amount);
    static std::int32_t removed(std::int32_t coins, std::uint32_t amount);
    // `coins` with the bookings numbered after `after` among `owed`, in order;
    // only the booked ones when `bookedOnly`.
    static std::int32_t withBookings(std::int32_t coins, std::int64_t after, const std::vector<CoinBooking>& owed,
                                     bool bookedOnly);
    // The number of the last booked booking among `owed`, or `after` when later.
    static std::int64_t lastBooked(std::int64_t after, const std::vector<CoinBooking>& owed);
};
