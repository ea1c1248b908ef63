#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/events/Signal.hpp"
#include "platform/display/DisplayObject.hpp"

// Listener handles the menu screens hold, so that a screen's listeners go when
// the screen stops listening or dies, whatever dispatch is running.
//
// Each handle wraps its listener with a flag of its own: once the handle is
// reset, the listener does nothing even when a dispatch that began before
// still calls it (pointer events reach every listener the target had when the
// event began). The signal or display object listened to must outlive the
// handle, or (display objects) be known to be gone; a tick outlives its
// listeners.

// One listener of a Signal.
template <typename... Args>
class ScopedSignalListener {
public:
    ScopedSignalListener() = default;
    ScopedSignalListener(Signal<Args...>& signal, std::function<void(Args...)> fn) { attach(signal, std::move(fn)); }
    ~ScopedSignalListener() { reset(); }
    ScopedSignalListener(ScopedSignalListener&& o) noexcept { *this = std::move(o); }
    ScopedSignalListener& operator=(ScopedSignalListener&& o) noexcept {
        if (this != &o) {
            reset();
            signal_ = std::exchange(o.signal_, nullptr);
            handle_ = o.handle_;
            live_ = std::move(o.live_);
        }
        return *this;
    }
    ScopedSignalListener(const ScopedSignalListener&) = delete;
    ScopedSignalListener& operator=(const ScopedSignalListener&) = delete;

    // Listens from the next dispatch on (replacing what this handle listened to).
    void attach(Signal<Args...>& signal, std::function<void(Args...)> fn) {
        reset();
        live_ = std::make_shared<bool>(true);
        signal_ = &signal;
        handle_ = signal.add([live = live_, fn = std::move(fn)](Args... args) {
            if (*live) fn(args...);
        });
    }
    void reset() {
        if (live_) *live_ = false;
        live_.reset();
        if (signal_) signal_->remove(handle_);
        signal_ = nullptr;
    }
    bool attached() const { return signal_ != nullptr; }

private:
    Signal<Args...>* signal_ = nullptr;
    typename Signal<Args...>::Handle handle_ = 0;
    std::shared_ptr<bool> live_;
};

// One pointer-event listener of a display object.
class ScopedEventListener {
public:
    ScopedEventListener() = default;
    ScopedEventListener(DisplayObject& target, const std::string& type, DisplayObject::Listener fn) {
        attach(target, type, std::move(fn));
    }
    ~ScopedEventListener() { reset(); }
    ScopedEventListener(ScopedEventListener&& o) noexcept { *this = std::move(o); }
    ScopedEventListener& operator=(ScopedEventListener&& o) noexcept {
        if (this != &o) {
            reset();
            target_ = std::exchange(o.target_, nullptr);
            targetLife_ = std::move(o.targetLife_);
            type_ = std::move(o.type_);
            id_ = o.id_;
            live_ = std::move(o.live_);
        }
        return *this;
    }
    ScopedEventListener(const ScopedEventListener&) = delete;
    ScopedEventListener& operator=(const ScopedEventListener&) = delete;

    void attach(DisplayObject& target, const std::string& type, DisplayObject::Listener fn) {
        reset();
        live_ = std::make_shared<bool>(true);
        target_ = &target;
        targetLife_ = target.lifeToken();
        type_ = type;
        id_ = target.addEventListener(type, [live = live_, fn = std::move(fn)](MouseEvent& e) {
            if (*live) fn(e);
        });
    }
    void reset() {
        if (live_) *live_ = false;
        live_.reset();
        if (target_ && !targetLife_.expired()) target_->removeEventListener(type_, id_);
        target_ = nullptr;
    }
    bool attached() const { return target_ != nullptr; }

private:
    DisplayObject* target_ = nullptr;
    std::weak_ptr<void> targetLife_;
    std::string type_;
    DisplayObject::ListenerId id_ = 0;
    std::shared_ptr<bool> live_;
};
