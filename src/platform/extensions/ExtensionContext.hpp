#pragma once

#include "platform/events/Signal.hpp"
#include "platform/extensions/ExtensionValue.hpp"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

// A status event from a native side: two texts, a code and a level.
struct StatusEvent {
    std::string code;
    std::string level;
};

// The code side of one native extension. Methods are called by name and
// answer at once; outcomes that come later are status events, which the native
// side queues (from any thread) and which are delivered on the application's
// thread by `ExtensionContexts::deliverStatusEvents`, never inside a call.
// Contexts are made by the installed factory (ExtensionContexts).
class ExtensionContext {
public:
    explicit ExtensionContext(std::string extensionId);
    virtual ~ExtensionContext();
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    const std::string& extensionId() const { return extensionId_; }

    ExtensionValue call(const std::string& method, const std::vector<ExtensionValue>& arguments = {});

    // Heard on the application's thread only.
    Signal<const StatusEvent&> status;

    // The native side's half: queue a status event for later delivery.
    void queueStatusEvent(std::string code, std::string level);
    // Delivers the queued events, in order; does nothing inside a call.
    void deliverStatusEvents();

    // Whether the factory installed now is the one this context was made
    // under. A wrapper that keeps a context makes a new one when it is not:
    // the native side it spoke to has gone.
    bool current() const;

protected:
    virtual ExtensionValue callNative(const std::string& method, const std::vector<ExtensionValue>& arguments) = 0;

private:
    std::string extensionId_;
    std::mutex queueMutex_;
    std::deque<StatusEvent> queue_;
    int calling_ = 0;
    std::atomic<bool> released_{false};
    std::uint64_t generation_;

    friend class ExtensionContexts;
};

// Code that reaches the factory through this header goes on building.
#include "platform/extensions/ExtensionContexts.hpp"
