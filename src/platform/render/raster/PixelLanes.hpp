#pragma once

#include <cstdint>
#include <cstring>

// Pixels four at a time in the compiler's own vectors: no instruction set is
// named, so any target the game builds for lays them out in its own registers.
namespace PixelLanes {

typedef std::uint8_t U8x16 __attribute__((vector_size(16)));
typedef std::uint16_t U16x8 __attribute__((vector_size(16)));
typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
typedef std::int32_t I32x4 __attribute__((vector_size(16)));
typedef std::uint64_t U64x2 __attribute__((vector_size(16)));
typedef float F32x4 __attribute__((vector_size(16)));

constexpr U32x4 ALPHA = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};

inline U32x4 load4(const std::uint32_t* p) {
    U32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store4(std::uint32_t* p, U32x4 v) { std::memcpy(p, &v, sizeof v); }

// Whether any bit of any lane is set.
inline bool anyLane(U32x4 v) {
    const U64x2 w = U64x2(v);
    return (w[0] | w[1]) != 0;
}

}  // namespace PixelLanes
