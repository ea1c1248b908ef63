/*
 * Checks a signal, a list of listeners called in the order they were added, carrying no argument
 * or one. A listener may be a member function on an object, a free function removed by handle, one
 * that fires once, or one held by a connection that drops it when the connection is destroyed.
 * Many tests change the list, or destroy the signal itself, from inside a running dispatch:
 * removals count at once, additions wait for the next dispatch, and a destroyed signal ends it.
 */
#include "platform/events/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void onEvent() { log->push_back(name); }
    void onValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Signal, CallsListenersInOrderAddedAndOnlyOnceEach) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Signal<> s;
    s.add(&b, &Listener::onEvent);
    s.add(&a, &Listener::onEvent);
    s.add(&b, &Listener::onEvent);  // already present
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(s.numListeners(), 2u);
}

TEST(Signal, CarriesOneArgument) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Signal<int> s;
    s.add(&a, &Listener::onValue);
    s.add([&](int v) { log.push_back("f" + std::to_string(v)); });
    s.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "f7"}));
}

TEST(Signal, ListenerAddedDuringDispatchWaitsForTheNext) {
    std::vector<std::string> log;
    Signal<> s;
    s.add([&] {
        log.push_back("first");
        // Each run of "first" adds one more "late". The second dispatch therefore calls the one
        // from the first and adds another, which would not be heard before a third.
        s.add([&] { log.push_back("late"); });
    });
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, ListenerRemovedDuringDispatchIsNotCalledEvenIfAddedBack) {
    std::vector<std::string> log;
    Listener b{&log, "b"};
    Signal<> s;
    bool first = true;
    s.add([&] {
        log.push_back("a");
        if (!first) return;
        first = false;
        // Added back, "b" is a new listener and waits like any other addition, although its object
        // and function are unchanged.
        s.remove(&b, &Listener::onEvent);
        s.add(&b, &Listener::onEvent);
    });
    s.add(&b, &Listener::onEvent);
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Signal, AddOnceFiresOnceAndRemoveByHandle) {
    int once = 0, kept = 0;
    Signal<> s;
    s.addOnce([&] { ++once; });
    auto h = s.add([&] { ++kept; });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(s.remove(h));
    // The handle was used up by the removal above, so the second try finds nothing and says so.
    EXPECT_FALSE(s.remove(h));
    s.dispatch();
    EXPECT_EQ(kept, 2);
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
    int later = 0;
    Signal<> s;
    s.add([&] { s.removeAll(); });
    s.add([&] { ++later; });
    s.dispatch();
    EXPECT_EQ(later, 0);
    // The list counts as empty even though it was cleared from within a dispatch.
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, SameMemberOnDifferentObjectsAreDistinct) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Signal<> s;
    s.add(&a, &Listener::onEvent);
    s.add(&b, &Listener::onEvent);
    s.remove(&a, &Listener::onEvent);
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(Signal, NestedDispatchKeepsRemovedEntriesSafe) {
    int inner = 0;
    Signal<int> s;
    s.add([&](int depth) {
        if (depth == 0) {
            // Removes the very listener that is running. Its function has to stay alive until it
            // returns, since it goes on to use its captures for the inner dispatch.
            s.removeAll();
            s.dispatch(1);  // nothing left to call
        } else {
            ++inner;
        }
    });
    s.dispatch(0);
    EXPECT_EQ(inner, 0);
}

// An owner may be destroyed by a listener of its own signal (a fader taken
// away when it completes): the dispatch ends there without touching the
// destroyed signal, and the listener that did it may still use its captures.
TEST(Signal, AListenerMayDestroyTheSignalItIsDispatchedFrom) {
    struct Owner {
        Signal<int> done;
    };
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>();
    std::string name = "first";
    // "name" is copied into the listener while the log and owner are references. Reading the copy
    // after the reset works only if the running function is kept alive beyond its signal.
    owner->done.add([&log, &owner, name](int v) {
        owner.reset();
        log.push_back(name + std::to_string(v));  // the capture outlives the signal
    });
    owner->done.add([&log](int) { log.push_back("second"); });
    owner->done.dispatch(1);
    EXPECT_FALSE(owner);
    EXPECT_EQ(log, std::vector<std::string>{"first1"});
}

TEST(Signal, DestroyedInANestedDispatchEndsTheOuterOneToo) {
    auto s = std::make_unique<Signal<int>>();
    std::vector<int> log;
    s->add([&](int depth) {
        log.push_back(depth);
        // The outer call logs 0 and sends 1; the inner call logs 1 and destroys the signal.
        // Neither dispatch may then go on to the second listener, so no 10 or 11 appears.
        if (depth == 0) s->dispatch(1);
        else s.reset();
    });
    s->add([&](int depth) { log.push_back(10 + depth); });
    s->dispatch(0);
    EXPECT_FALSE(s);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

TEST(Signal, RemoveAllOutsideADispatchRemovesEveryListener) {
    int calls = 0;
    Signal<> s;
    for (int i = 0; i < 3; ++i) s.add([&] { ++calls; });
    s.removeAll();
    s.dispatch();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.numListeners(), 0u);
}

// An object that listens for its whole life and never removes itself.
struct Owner {
    std::vector<std::string>* log;
    std::string name;
    Connection connection;
    Owner(std::vector<std::string>* log, std::string name, Signal<int>& s) : log(log), name(std::move(name)) {
        // The signal holds this object's address, so an Owner must stay where it was built. The
        // connection is the last member and so the first destroyed, ending the listening before
        // the name goes.
        connection = s.connect(this, &Owner::onValue);
    }
    void onValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(SignalConnection, AnOwnerDestroyedWithoutRemoveIsNeverCalledAgain) {
    std::vector<std::string> log;
    Signal<int> s;
    auto owner = std::make_unique<Owner>(&log, "a", s);
    s.dispatch(1);
    owner.reset();
    s.dispatch(2);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(SignalConnection, AnOwnerDestroyedByAnEarlierListenerIsNotCalledLaterInTheDispatch) {
    std::vector<std::string> log;
    Signal<int> s;
    std::unique_ptr<Owner> owner;
    // Added before the owner exists, so that it runs ahead of the owner's listener. On the second
    // dispatch it resets an empty pointer, which does nothing.
    s.add([&](int) { owner.reset(); });
    owner = std::make_unique<Owner>(&log, "a", s);
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_TRUE(log.empty());
    // The one left is the function that did the destroying.
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(SignalConnection, MovingHandsTheListenerOverAndAssigningDropsTheOldOne) {
    std::vector<std::string> log;
    Signal<> s;
    Connection a = s.connect([&] { log.push_back("a"); });
    // The listener itself stays in the signal; only the right to drop it changes hands.
    Connection moved = std::move(a);
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(moved.connected());
    // Assigning over a live connection drops its listener first, so "a" is never heard.
    moved = s.connect([&] { log.push_back("b"); });
    s.dispatch();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    moved.disconnect();
    EXPECT_FALSE(moved);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(SignalConnection, ListenersRemovedByOtherMeansAreNoLongerConnected) {
    Signal<> s;
    Connection once = s.connect([] {});
    Connection removed = s.connect([] {});
    s.removeAll();
    EXPECT_FALSE(once.connected());
    EXPECT_FALSE(removed.connected());
    Connection again = s.connect([] {});
    removed.disconnect();  // its id is gone: the newer listener stays
    EXPECT_TRUE(again.connected());
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(SignalConnection, AConnectionMayOutliveItsSignal) {
    Connection kept;
    {
        Signal<> s;
        kept = s.connect([] {});
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    // With the signal gone there is nothing to remove, and the call must not reach for it.
    kept.disconnect();
}

TEST(SignalConnection, KeepsTheDispatchRulesOfAdd) {
    std::vector<std::string> log;
    Signal<> s;
    Connection late;
    Connection first = s.connect([&] {
        log.push_back("first");
        // An empty connection tests false, so "late" is connected once, during the first dispatch,
        // and not again in the second.
        if (!late) late = s.connect([&] { log.push_back("late"); });
    });
    s.dispatch();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    s.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
