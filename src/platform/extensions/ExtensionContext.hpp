#pragma once

#include "platform/events/Signal.hpp"
#include "platform/extensions/ExtensionValue.hpp"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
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

protected:
    virtual ExtensionValue callNative(const std::string& method, const std::vector<ExtensionValue>& arguments) = 0;

private:
    std::string extensionId_;
    std::mutex queueMutex_;
    std::deque<StatusEvent> queue_;
    int calling_ = 0;
    std::atomic<bool> released_{false};

    friend class ExtensionContexts;
};

// Where a platform (or a test) installs the factory of its native extensions.
// The desktop has none: `create` then answers null.
class ExtensionContexts {
public:
    using Factory = std::function<std::unique_ptr<ExtensionContext>(const std::string& extensionId)>;

    static void install(Factory factory);
    static bool available();
    // A new context for the extension, or null when the platform has none.
    static std::unique_ptr<ExtensionContext> create(const std::string& extensionId);
    // Releases a context: its queued and later status events are dropped. It is
    // destroyed at once, or after the delivery under way when released from a
    // status listener.
    static void release(std::unique_ptr<ExtensionContext> context);
    // Delivers the queued status events of every live context; the runtime
    // calls it once per frame.
    static void deliverStatusEvents();
};
