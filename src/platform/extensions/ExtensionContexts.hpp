#pragma once

#include "platform/extensions/ExtensionContext.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Where a platform (or a test) installs the factory of its native extensions.
// The desktop has none: `create` then answers null.
class ExtensionContexts {
public:
    using Factory = std::function<std::unique_ptr<ExtensionContext>(const std::string& extensionId)>;

    static void install(Factory factory);
    static bool available();
    // Changes whenever a factory is installed or put back.
    static std::uint64_t generation();
    // A new context for the extension, or null when the platform has none.
    static std::unique_ptr<ExtensionContext> create(const std::string& extensionId);
    // Releases a context: its queued and later status events are dropped. It is
    // destroyed at once, or after the delivery under way when released from a
    // status listener.
    static void release(std::unique_ptr<ExtensionContext> context);
    // Delivers the queued status events of every live context made under the
    // factory installed now; the runtime calls it once per frame.
    static void deliverStatusEvents();

    // Installs a factory for the guard's life, then puts back the one before.
    // The wrappers then make their contexts afresh: contexts made under this
    // factory are not used again.
    class Guard {
    public:
        explicit Guard(Factory factory);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Factory previous_;
    };

private:
    friend class ExtensionContext;
    static void added(ExtensionContext* context);
    static void removed(ExtensionContext* context);
    static void beginDelivery();
    static void endDelivery();
};
