#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/events/Signal.hpp"
#include "platform/display/DisplayObject.hpp"

// A Connection for the listeners of a screen that can be taken down in the
// middle of a dispatch. Beside removing its listener, disconnecting silences
// it: a pointer event reaches every listener its objects had when it began,
// so a listener removed meanwhile would still be called; this one then does
// nothing. Nothing of a screen taken down runs, even within the dispatch that
// took it down.
class ScreenConnection {
public:
    ScreenConnection() = default;
    template <typename... Args>
    ScreenConnection(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> fn)
        : live_(std::make_shared<bool>(true)),
          connection_(signal.connect([live = live_, fn = std::move(fn)](Args... args) {
              if (*live) fn(args...);
          })) {}
    ScreenConnection(DisplayObject& target, const std::string& type, DisplayObject::Listener fn)
        : live_(std::make_shared<bool>(true)),
          connection_(target.connect(type, [live = live_, fn = std::move(fn)](MouseEvent& e) {
              if (*live) fn(e);
          })) {}
    ScreenConnection(ScreenConnection&& o) noexcept = default;
    ScreenConnection& operator=(ScreenConnection&& o) noexcept {
        if (this != &o) {
            disconnect();
            live_ = std::move(o.live_);
            connection_ = std::move(o.connection_);
        }
        return *this;
    }
    ~ScreenConnection() { disconnect(); }

    void disconnect() {
        if (live_) *live_ = false;
        live_.reset();
        connection_.disconnect();
    }
    bool connected() const { return live_ && connection_.connected(); }

private:
    std::shared_ptr<bool> live_;
    Connection connection_;
};
