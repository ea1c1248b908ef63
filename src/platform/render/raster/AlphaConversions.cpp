#include "platform/render/raster/AlphaConversions.hpp"

#include <cstring>

#include "platform/render/raster/PixelLanes.hpp"

namespace {
using namespace PixelLanes;

// n / a for each channel, n = c * 255 + a / 2, at most 255; 0 where a is 0.
// In floats, as (2n + 1) / 2a: that lies at least 1 / 2a from any whole
// number, and the two roundings (of 1 / 2a and of the product) move it far
// less than that, so truncating gives the integer quotient exactly.
inline U32x4 unpremultiplied(U32x4 v) {
    const U32x4 a = v >> 24;
    const U32x4 inked = a != 0;
    const U32x4 half = a >> 1;
    // 1 where a is 0, so nothing divides by 0; those pixels are masked off.
    const F32x4 byTwiceAlpha = 0.5f / __builtin_convertvector(I32x4(a + (inked + 1)), F32x4);
    const F32x4 most = {255, 255, 255, 255};
    const auto channel = [&](U32x4 c) {
        const F32x4 twiceN = __builtin_convertvector(I32x4((c * 255 + half) * 2 + 1), F32x4);
        const F32x4 q = twiceN * byTwiceAlpha;
        return U32x4(__builtin_convertvector(q < most ? q : most, I32x4));
    };
    const U32x4 byte = {0xFF, 0xFF, 0xFF, 0xFF};
    return (a << 24 | channel((v >> 16) & byte) << 16 | channel((v >> 8) & byte) << 8 | channel(v & byte)) & inked;
}

// (c * a + 127) / 255 for each channel, without the division.
inline U32x4 premultiplied(U32x4 v) {
    const U32x4 byte = {0xFF, 0xFF, 0xFF, 0xFF};
    const U32x4 a = v >> 24;
    const auto channel = [&](U32x4 c) {
        const U32x4 t = c * a + 128;
        return (t + (t >> 8)) >> 8;
    };
    return a << 24 | channel((v >> 16) & byte) << 16 | channel((v >> 8) & byte) << 8 | channel(v & byte);
}

// Eight pixels that either conversion leaves as they are: all opaque, or all
// clear. Pictures are mostly such runs, and the test goes by eight at once.
inline bool untouched(U32x4 v0, U32x4 v1) { return !anyLane(v0 | v1) || !anyLane(~(v0 & v1) & ALPHA); }

// Converts every pixel that is neither opaque nor clear, and clears the clear
// ones; runs of eight that are all opaque or all clear are stepped over.
template <U32x4 (*convert)(U32x4)>
void convertTranslucent(std::uint32_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const U32x4 v0 = load4(p + i), v1 = load4(p + i + 4);
        if (untouched(v0, v1)) continue;
        store4(p + i, convert(v0));
        store4(p + i + 4, convert(v1));
    }
    if (i == n) return;
    // The last few, through a whole group whose unused lanes are clear.
    std::uint32_t rest[8] = {};
    std::memcpy(rest, p + i, (n - i) * 4);
    store4(rest, convert(load4(rest)));
    store4(rest + 4, convert(load4(rest + 4)));
    std::memcpy(p + i, rest, (n - i) * 4);
}
}  // namespace

void unpremultiply(std::uint32_t* p, std::size_t n) { convertTranslucent<unpremultiplied>(p, n); }

void premultiply(std::uint32_t* p, std::size_t n) { convertTranslucent<premultiplied>(p, n); }
