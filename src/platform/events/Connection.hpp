#pragma once

#include "platform/events/ConnectionSource.hpp"

#include <cstdint>
#include <memory>
#include <utility>

// One listener, held for as long as the connection lives: destroying the
// connection, or moving another one into it, takes the listener off. An
// object that listens for its whole life keeps its connections as members,
// so its destruction removes its listeners and nothing can call a dead
// object. Move-only. A connection outliving what it listens to is harmless:
// it is then simply no longer connected.
//
//     Connection ticking = tick.connect(this, &Ball::update);
//     ticking.disconnect();  // or let it go out of scope
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionSource> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    Connection(Connection&& other) noexcept : source_(std::move(other.source_)), id_(other.id_) { other.source_.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            source_ = std::move(other.source_);
            id_ = other.id_;
            other.source_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    // Takes the listener off now; nothing when it is off already.
    void disconnect() {
        if (auto source = source_.lock()) source->disconnect(id_);
        source_.reset();
    }
    // Whether the listener is still on (it is not once removed by any means,
    // a one-time listener once called, or the source gone).
    bool connected() const {
        auto source = source_.lock();
        return source && source->isConnected(id_);
    }
    explicit operator bool() const { return connected(); }

private:
    std::weak_ptr<ConnectionSource> source_;
    std::uint64_t id_ = 0;
};
