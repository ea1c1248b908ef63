#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Objects to destroy once the dispatch under way has returned: the one way a
// screen, menu or state that closes itself from its own handler is taken
// down. Taking it off the display and disconnecting it happens at once; the
// object itself lives on until the handlers that may still be running on it
// have returned, so nothing runs on a destroyed object and nothing of it runs
// afterwards. The runtime destroys what it is given after every event it
// dispatches and at the end of every frame.
//
//     runtime.destroyLater(std::move(statisticsScreen_));
class DeferredDestruction {
public:
    DeferredDestruction() = default;
    DeferredDestruction(const DeferredDestruction&) = delete;
    DeferredDestruction& operator=(const DeferredDestruction&) = delete;
    ~DeferredDestruction() { destroyPending(); }

    template <typename T>
    void destroyLater(std::unique_ptr<T> object) {
        if (!object) return;
        pending_.emplace_back(object.release(), +[](void* p) { delete static_cast<T*>(p); });
    }

    // Destroys everything given so far, oldest first, and whatever their
    // destructors give in turn.
    void destroyPending() {
        while (!pending_.empty()) {
            auto batch = std::move(pending_);
            pending_.clear();
            for (auto& object : batch) object.reset();
        }
    }

    std::size_t pending() const { return pending_.size(); }

private:
    std::vector<std::unique_ptr<void, void (*)(void*)>> pending_;
};
