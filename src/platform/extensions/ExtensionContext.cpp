#include "platform/extensions/ExtensionContext.hpp"

#include <algorithm>

// Never destroyed: the wrappers hold their contexts in statics, which may be
// destroyed after these at exit.
namespace {
ExtensionContexts::Factory& factory() {
    static auto* f = new ExtensionContexts::Factory;
    return *f;
}
std::vector<ExtensionContext*>& liveContexts() {
    static auto* contexts = new std::vector<ExtensionContext*>;
    return *contexts;
}
// Contexts released while status events were being delivered.
std::vector<std::unique_ptr<ExtensionContext>>& releasedContexts() {
    static auto* contexts = new std::vector<std::unique_ptr<ExtensionContext>>;
    return *contexts;
}
int g_delivering = 0;
}  // namespace

ExtensionContext::ExtensionContext(std::string extensionId) : extensionId_(std::move(extensionId)) {
    liveContexts().push_back(this);
}

ExtensionContext::~ExtensionContext() { std::erase(liveContexts(), this); }

ExtensionValue ExtensionContext::call(const std::string& method, const std::vector<ExtensionValue>& arguments) {
    ++calling_;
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
    ++g_delivering;
    struct Leave {
        ~Leave() {
            if (--g_delivering == 0) releasedContexts().clear();
        }
    } leave;
    while (!released_) {
        StatusEvent event;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty()) return;
            event = std::move(queue_.front());
            queue_.pop_front();
        }
        status.dispatch(event);
    }
}

void ExtensionContexts::install(Factory f) { factory() = std::move(f); }

bool ExtensionContexts::available() { return static_cast<bool>(factory()); }

std::unique_ptr<ExtensionContext> ExtensionContexts::create(const std::string& extensionId) {
    return factory() ? factory()(extensionId) : nullptr;
}

void ExtensionContexts::release(std::unique_ptr<ExtensionContext> context) {
    if (!context) return;
    context->released_ = true;
    {
        std::lock_guard lock(context->queueMutex_);
        context->queue_.clear();
    }
    if (g_delivering > 0) releasedContexts().push_back(std::move(context));
}

void ExtensionContexts::deliverStatusEvents() {
    // A listener may release a context (or make one): walk a copy, and skip
    // any context that has gone meanwhile.
    auto contexts = liveContexts();
    for (ExtensionContext* context : contexts) {
        auto& live = liveContexts();
        if (std::find(live.begin(), live.end(), context) != live.end()) context->deliverStatusEvents();
    }
}
