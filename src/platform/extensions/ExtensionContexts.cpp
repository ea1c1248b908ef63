#include "platform/extensions/ExtensionContexts.hpp"

#include <algorithm>
#include <vector>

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
std::uint64_t g_generation = 0;
}  // namespace

void ExtensionContexts::added(ExtensionContext* context) { liveContexts().push_back(context); }

void ExtensionContexts::removed(ExtensionContext* context) { std::erase(liveContexts(), context); }

void ExtensionContexts::beginDelivery() { ++g_delivering; }

void ExtensionContexts::endDelivery() {
    if (--g_delivering == 0) releasedContexts().clear();
}

void ExtensionContexts::install(Factory f) {
    factory() = std::move(f);
    ++g_generation;
}

bool ExtensionContexts::available() { return static_cast<bool>(factory()); }

std::uint64_t ExtensionContexts::generation() { return g_generation; }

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
        if (std::find(live.begin(), live.end(), context) == live.end()) continue;
        // A context of a native side that has gone hears nothing more.
        if (context->current()) context->deliverStatusEvents();
    }
}

ExtensionContexts::Guard::Guard(Factory f) : previous_(std::move(factory())) { install(std::move(f)); }

ExtensionContexts::Guard::~Guard() { install(std::move(previous_)); }
