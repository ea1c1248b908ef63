/*
 * Takes status events from a native side and hands them to listeners later, in order. The queue is
 * locked because events may come from any thread; calling_ is a plain int, so calls and delivery
 * must share one thread.
 */
#include "platform/extensions/ExtensionContext.hpp"

#include "platform/extensions/ExtensionContexts.hpp"

ExtensionContext::ExtensionContext(std::string extensionId)
    : extensionId_(std::move(extensionId)), generation_(ExtensionContexts::generation()) {
    ExtensionContexts::added(this);
}

ExtensionContext::~ExtensionContext() { ExtensionContexts::removed(this); }

bool ExtensionContext::current() const { return generation_ == ExtensionContexts::generation(); }

ExtensionValue ExtensionContext::call(const std::string& method, const std::vector<ExtensionValue>& arguments) {
    ++calling_;
    // Lowers the count on every way out, a throw from callNative included.
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{calling_};
    return callNative(method, arguments);
}

void ExtensionContext::queueStatusEvent(std::string code, std::string level) {
    if (released_) return;
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(code), std::move(level)});
}

void ExtensionContext::deliverStatusEvents() {
    if (calling_ > 0) return;
    ExtensionContexts::beginDelivery();
    struct Leave {
        ~Leave() { ExtensionContexts::endDelivery(); }
    } leave;
    // Checked before each event, since a listener may release this context.
    while (!released_) {
        StatusEvent event;
        {
            // Unlocked before the dispatch, so a listener can queue another event without a
            // deadlock.
            std::lock_guard lock(queueMutex_);
            if (queue_.empty()) return;
            event = std::move(queue_.front());
            queue_.pop_front();
        }
        status.dispatch(event);
    }
}
