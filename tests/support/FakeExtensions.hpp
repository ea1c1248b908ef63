#pragma once

#include "platform/extensions/ExtensionContexts.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A native side for tests: installs a context factory for its lifetime (and
// puts back the one before), logs every call and answers from
// `answers[extensionId][method]`.
class FakeExtensions {
public:
    using Answer = std::function<ExtensionValue(const std::vector<ExtensionValue>&)>;
    struct Call {
        std::string extensionId;
        std::string method;
        std::vector<ExtensionValue> arguments;
    };

    class Context : public ExtensionContext {
    public:
        Context(FakeExtensions& owner, const std::string& id) : ExtensionContext(id), owner_(owner) {}

    protected:
        ExtensionValue callNative(const std::string& method, const std::vector<ExtensionValue>& arguments) override {
            owner_.calls.push_back({extensionId(), method, arguments});
            // A status event queued by the native side inside a call waits for delivery.
            deliverStatusEvents();
            auto& byMethod = owner_.answers[extensionId()];
            auto it = byMethod.find(method);
            return it == byMethod.end() ? ExtensionValue{} : it->second(arguments);
        }

    private:
        FakeExtensions& owner_;
    };

    FakeExtensions() = default;
    FakeExtensions(const FakeExtensions&) = delete;
    FakeExtensions& operator=(const FakeExtensions&) = delete;

    void answer(const std::string& id, const std::string& method, ExtensionValue value) {
        answers[id][method] = [value](const std::vector<ExtensionValue>&) { return value; };
    }

    int contextsMade(const std::string& id) const {
        int n = 0;
        for (auto& c : created) n += c.first == id;
        return n;
    }
    // The newest context made for the extension (it may have been released since).
    ExtensionContext* context(const std::string& id) const {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            if (it->first == id) return it->second;
        return nullptr;
    }

    std::vector<std::string> methods(const std::string& id) const {
        std::vector<std::string> names;
        for (auto& c : calls)
            if (c.extensionId == id) names.push_back(c.method);
        return names;
    }

    std::map<std::string, std::map<std::string, Answer>> answers;
    std::vector<Call> calls;
    std::vector<std::pair<std::string, ExtensionContext*>> created;
    // Throws from the factory when set.
    std::function<void(const std::string&)> failCreation;

private:
    ExtensionContexts::Guard installed_{[this](const std::string& id) -> std::unique_ptr<ExtensionContext> {
        if (failCreation) failCreation(id);
        auto context = std::make_unique<Context>(*this, id);
        created.push_back({id, context.get()});
        return context;
    }};
};
