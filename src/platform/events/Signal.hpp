#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/Connection.hpp"

// A listener list. Rules every part of the game relies on:
// - listeners are called in the order they were added;
// - a listener already present (same object and member function) is not added twice;
// - a listener added during a dispatch is first called by the next dispatch;
// - a listener removed during a dispatch is not called later in it, even if added back.
// Dispatch allocates nothing: removed entries are swept once no dispatch runs.
// A listener may destroy the signal (or its owner) it is called from: the
// dispatch then ends at once, and the listener's own entry lives until it returns.
//
// Lifetimes: a listener added with `add` must be removed before its object
// dies. An object that listens for its whole life uses `connect` instead and
// keeps the Connection as a member; its destruction then removes the listener:
//
//     Connection ticking_ = tick.connect(this, &Fader::fadeInStep);
//
// A signal given to an object by reference (a tick) must outlive that object.
template <typename... Args>
class Signal {
public:
    using Handle = std::uint64_t;
    using Function = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        // Connections still held elsewhere find nothing left to remove.
        if (link_) link_->signal = nullptr;
        // Destroyed by a listener: the running dispatch keeps the listeners alive.
        if (frame_) {
            frame_->destroyed = true;
            frame_->graveyard = std::move(entries_);
        }
    }

    // A free listener; it is known by the handle returned.
    Handle add(Function fn) { return insert(std::move(fn), Key{}, false); }
    Handle addOnce(Function fn) { return insert(std::move(fn), Key{}, true); }

    // A member listener; it is known by (object, member function).
    // Adding a listener already present makes nothing (players re-add theirs on every play).
    template <typename T>
    Handle add(T* object, void (T::*member)(Args...)) {
        const Key key = keyOf(object, member);
        if (Entry* existing = find(key)) return existing->id;
        return insert(bind(object, member), key, false);
    }
    template <typename T>
    Handle addOnce(T* object, void (T::*member)(Args...)) {
        const Key key = keyOf(object, member);
        if (Entry* existing = find(key)) return existing->id;
        return insert(bind(object, member), key, true);
    }

    // The same listeners, held by the Connection returned: destroying it
    // removes the listener. Connecting a member listener already present gives
    // a connection to that same listener.
    [[nodiscard]] Connection connect(Function fn) { return connection(add(std::move(fn))); }
    template <typename T>
    [[nodiscard]] Connection connect(T* object, void (T::*member)(Args...)) {
        return connection(add(object, member));
    }

    bool remove(Handle handle) {
        for (auto& e : entries_) {
            if (e->alive && e->id == handle) {
                kill(*e);
                return true;
            }
        }
        return false;
    }
    template <typename T>
    bool remove(T* object, void (T::*member)(Args...)) {
        Entry* e = find(keyOf(object, member));
        if (!e) return false;
        kill(*e);
        return true;
    }

    void removeAll() {
        // Marked first and swept once: a sweep inside the walk would pull the
        // list from under it.
        for (auto& e : entries_) e->alive = false;
        dirty_ = !entries_.empty();
        if (dispatching_ == 0) sweep();
    }

    bool has(Handle handle) const {
        for (auto& e : entries_) {
            if (e->alive && e->id == handle) return true;
        }
        return false;
    }
    template <typename T>
    bool has(T* object, void (T::*member)(Args...)) const {
        return find(keyOf(object, member)) != nullptr;
    }

    std::size_t numListeners() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e->alive ? 1 : 0;
        return n;
    }

    void dispatch(Args... args) {
        Frame frame;
        frame.outer = frame_;
        frame_ = &frame;
        ++dispatching_;
        const std::size_t n = entries_.size();  // later additions wait for the next dispatch
        for (std::size_t i = 0; i < n; ++i) {
            Entry* e = entries_[i].get();
            if (!e->alive) continue;
            if (e->once) kill(*e);
            try {
                e->fn(args...);
            } catch (...) {
                if (frame.destroyed) {
                    frame.handOut();
                } else {
                    frame_ = frame.outer;
                    finishDispatch();
                }
                throw;
            }
            if (frame.destroyed) {
                frame.handOut();  // the listeners die once the outermost dispatch returns
                return;
            }
        }
        frame_ = frame.outer;
        finishDispatch();
    }

private:
    // What the connections of this signal hold on to, made on the first connect.
    struct Link final : ConnectionSource {
        Signal* signal;
        explicit Link(Signal* s) : signal(s) {}
        void disconnect(std::uint64_t id) override {
            if (signal) signal->remove(id);
        }
        bool isConnected(std::uint64_t id) const override { return signal && signal->has(id); }
    };

    Connection connection(Handle handle) {
        if (!link_) link_ = std::make_shared<Link>(this);
        return Connection(link_, handle);
    }

    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        bool set = false;
        bool operator==(const Key& o) const {
            return set && o.set && object == o.object && member == o.member;
        }
    };
    struct Entry {
        Handle id;
        Function fn;
        Key key;
        bool once;
        bool alive;
    };
    // One running dispatch; nested dispatches of the same signal chain outwards.
    struct Frame {
        Frame* outer = nullptr;
        bool destroyed = false;
        std::vector<std::unique_ptr<Entry>> graveyard;
        void handOut() {
            if (!outer) return;
            outer->destroyed = true;
            outer->graveyard = std::move(graveyard);
        }
    };

    template <typename T>
    static Key keyOf(T* object, void (T::*member)(Args...)) {
        static_assert(sizeof(member) <= 2 * sizeof(void*), "member pointer too large");
        Key k;
        k.object = object;
        std::memcpy(k.member.data(), &member, sizeof(member));
        k.set = true;
        return k;
    }
    template <typename T>
    static Function bind(T* object, void (T::*member)(Args...)) {
        return [object, member](Args... a) { (object->*member)(a...); };
    }

    Entry* find(const Key& key) const {
        if (!key.set) return nullptr;
        for (auto& e : entries_) {
            if (e->alive && e->key == key) return e.get();
        }
        return nullptr;
    }

    Handle insert(Function fn, Key key, bool once) {
        if (Entry* existing = find(key)) return existing->id;
        auto e = std::make_unique<Entry>(Entry{++nextId_, std::move(fn), key, once, true});
        Handle id = e->id;
        entries_.push_back(std::move(e));
        return id;
    }

    void kill(Entry& e) {
        e.alive = false;
        dirty_ = true;
        if (dispatching_ == 0) sweep();
    }

    void finishDispatch() {
        if (--dispatching_ == 0 && dirty_) sweep();
    }

    void sweep() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::shared_ptr<Link> link_;
    Handle nextId_ = 0;
    Frame* frame_ = nullptr;  // the innermost dispatch running
    int dispatching_ = 0;
    bool dirty_ = false;
};
