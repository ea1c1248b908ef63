#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// A 64-bit hash built up from the values that make a picture, for caches that
// keep pictures by what they show. Strong mixing (as in xxHash's rounds), so
// that different drawings practically never share a hash.
class ContentHash {
public:
    explicit ContentHash(std::uint64_t seed = 0) : h_(seed ^ PRIME5) {}

    ContentHash& add(std::uint64_t v) {
        h_ ^= round(v);
        h_ = rotl(h_, 27) * PRIME1 + PRIME4;
        return *this;
    }
    ContentHash& add(double d) {
        if (d == 0) d = 0;  // +0 and -0 draw alike
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        return add(v);
    }
    ContentHash& add(const std::string& s) {
        add(std::uint64_t(s.size()));
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t v;
            std::memcpy(&v, s.data() + i, 8);
            add(v);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, s.data() + i, s.size() - i);
        return add(tail);
    }

    std::uint64_t value() const {
        std::uint64_t h = h_;
        h ^= h >> 33;
        h *= PRIME2;
        h ^= h >> 29;
        h *= PRIME3;
        h ^= h >> 32;
        return h;
    }

private:
    static constexpr std::uint64_t PRIME1 = 0x9E3779B185EBCA87ull, PRIME2 = 0xC2B2AE3D27D4EB4Full,
                                   PRIME3 = 0x165667B19E3779F9ull, PRIME4 = 0x85EBCA77C2B2AE63ull,
                                   PRIME5 = 0x27D4EB2F165667C5ull;
    static std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
    static std::uint64_t round(std::uint64_t v) { return rotl(v * PRIME2, 31) * PRIME1; }

    std::uint64_t h_;
};
