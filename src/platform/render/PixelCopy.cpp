/*
 * Copies, tints, blends and fills rows of 32-bit pixels in whole-number arithmetic. `row` picks a
 * kernel by mode; the blends go eight pixels at a time while the flag `wide` is set, then four,
 * and leave the last few to `one`, so all three widths must agree bit for bit. Inside a kernel a
 * pixel is split into a blue-red and a green-alpha pair, multiplied, divided and joined again.
 * `fill` and `fillOver` lay a single colour over a row through `Over`. The state kept between
 * calls is `wide`, an atomic that each blended row reads once.
 */
#include "platform/render/PixelCopy.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/render/raster/PixelLanes.hpp"

namespace PixelCopy {
namespace {
using namespace PixelLanes;

// Pixels as two vectors of 16-bit lanes: blue and red of each pixel in one,
// green and alpha in the other, so products of two channels fit. The
// helpers take four pixels or, where the processor has the registers, eight.
template <int N>
struct Pixels {
    typedef std::uint32_t U32 __attribute__((vector_size(4 * N)));
    typedef std::uint16_t U16 __attribute__((vector_size(4 * N)));
    typedef std::uint64_t U64 __attribute__((vector_size(4 * N)));
};
// Leads from a vector of 32-bit pixels back to the 16-bit and 64-bit types of the same size, so a
// kernel needs just one type argument. The general form has no body: a vector type without a
// specialisation does not compile.
template <class U32>
struct LanesOf;
template <>
struct LanesOf<U32x4> : Pixels<4> {};
// Eight at a time only inside functions made for processors that have them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PIXEL_COPY_WIDE 1
// Wide vectors pass only between functions inlined into one another.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
typedef Pixels<8>::U32 U32x8;
template <>
struct LanesOf<U32x8> : Pixels<8> {};
#endif
template <class U32>
using U16Of = typename LanesOf<U32>::U16;

constexpr std::uint32_t LOW_BYTES = 0x00FF00FFu, COLOUR = 0x00FFFFFFu;

// Forced inlining lets one helper body serve both widths. It carries no target of its own and is
// compiled with the instructions of the function it lands in, so the eight-pixel form gets its
// registers from the functions marked for AVX2.
#define LANES_INLINE [[gnu::always_inline]] inline
// Goes through memcpy because a row may start at any pixel, so the address need not be aligned for
// a whole vector.
template <class U32>
LANES_INLINE U32 loadN(const std::uint32_t* p) {
    U32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class U32>
LANES_INLINE void storeN(std::uint32_t* p, U32 v) {
    std::memcpy(p, &v, sizeof v);
}
// The pixel 0x80402010 gives 0x00400010 here and 0x00800020 from `greenAlpha`: each channel sits
// in the low byte of a 16-bit lane with room above it for a product.
template <class U32>
LANES_INLINE U16Of<U32> blueRed(U32 v) {
    return U16Of<U32>(v & LOW_BYTES);
}
template <class U32>
LANES_INLINE U16Of<U32> greenAlpha(U32 v) {
    return U16Of<U32>((v >> 8) & LOW_BYTES);
}
template <class U16>
LANES_INLINE auto join(U16 blueRed, U16 greenAlpha) {
    using U32 = typename Pixels<sizeof(U16) / 4>::U32;
    return U32(blueRed) | (U32(greenAlpha) << 8);
}
// Each pixel's alpha (the top lane of its green-alpha pair) in both its lanes.
template <class U16>
LANES_INLINE U16 spread(U16 greenAlpha) {
    using U32 = typename Pixels<sizeof(U16) / 4>::U32;
    // For a pair 0x00800020 this takes the 0x80 down and writes it to both halves, 0x00800080,
    // ready to multiply either pair of channels.
    const U32 a = U32(greenAlpha) >> 16;
    return U16(a | (a << 16));
}
// The vector form of `div255`, and it must stay within 16 bits: the largest product, 255 * 255 =
// 65025, becomes 65026, then 65026 + 254 = 65280, and shifts down to 255. An input much above
// 65025 would wrap round in its lane.
template <class U16>
LANES_INLINE U16 div255v(U16 x) {
    x += 1;
    return (x + (x >> 8)) >> 8;
}
// The same two factors for each pixel of the vector: `low` meets blue or green, `high` meets red
// or alpha. Hence the argument order blue, red and green, alpha at the calls.
template <class U16 = U16x8>
LANES_INLINE U16 lanes(unsigned low, unsigned high) {
    using U32 = typename Pixels<sizeof(U16) / 4>::U32;
    return U16(U32{} + ((high & 0xFFFFu) << 16 | (low & 0xFFFFu)));
}
template <class U32>
LANES_INLINE U32 alphasOf(U32 v) {
    return v >> 24;
}
// True if each pixel of the group has alpha `a`. The exclusive or leaves zero where the alpha
// matches, and the lanes are gathered in 64-bit steps, so one pixel that differs makes the result
// false.
template <class U32>
LANES_INLINE bool allAlpha(U32 v, unsigned a) {
    using U64 = typename LanesOf<U32>::U64;
    const U64 x = U64(alphasOf(v) ^ a);
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < sizeof(U64) / 8; ++i) any |= x[i];
    return any == 0;
}

// One pixel, as the four-at-a-time code does it.
std::uint32_t one(std::uint32_t d, std::uint32_t s, Mode mode, const Mods& m) {
    const unsigned sa = s >> 24;
    const auto ch = [](std::uint32_t v, int shift) { return (v >> shift) & 0xFFu; };
    switch (mode) {
        case Mode::Replace: return s;
        case Mode::ReplaceTinted:
            return div255(sa * m.a) << 24 | div255(ch(s, 16) * m.r) << 16 | div255(ch(s, 8) * m.g) << 8 |
                   div255(ch(s, 0) * m.b);
        case Mode::BlendQuick: {
            if (sa == 0) return d;
            // An alpha of 255 is taken apart because the shift by 8 would darken it: 200 * 255 >>
            // 8 is 199, not 200.
            if (sa == 255) return (s & 0xFFFFFFu) | (d & 0xFF000000u);
            std::uint32_t out = d & 0xFF000000u;
            // Both terms lose their fraction, so white over white at alpha 128 gives 127 + 126 =
            // 253. The same pixel under `Blend` gives 128 + 127 = 255, which is why the two modes
            // can't stand in for one another.
            for (int shift : {0, 8, 16}) out |= (((ch(s, shift) * sa) >> 8) + ((ch(d, shift) * (255 - sa)) >> 8)) << shift;
            return out;
        }
        case Mode::Blend:
        case Mode::Add: {
            const unsigned a = div255(sa * m.a);
            const unsigned mods[3] = {m.b, m.g, m.r};
            std::uint32_t out = d & 0xFF000000u;
            for (int i = 0; i < 3; ++i) {
                const int shift = 8 * i;
                const unsigned sc = div255(ch(s, shift) * mods[i]);
                const unsigned v = mode == Mode::Blend ? div255(sc * a) + div255(ch(d, shift) * (255 - a))
                                                       : std::min(255u, ch(d, shift) + div255(sc * a));
                out |= v << shift;
            }
            return out;
        }
    }
    return s;
}

void replaceTinted(std::uint32_t* dst, const std::uint32_t* src, int n, const Mods& m) {
    const U16x8 mrb = lanes(m.b, m.r), mga = lanes(m.g, m.a);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const U32x4 s = load4(src + i);
        store4(dst + i, join(div255v(blueRed(s) * mrb), div255v(greenAlpha(s) * mga)));
    }
    for (; i < n; ++i) dst[i] = one(dst[i], src[i], Mode::ReplaceTinted, m);
}

// The kernels below go N pixels at a time up to where fewer than N are
// left, and say where they stopped.
template <class U32>
LANES_INLINE int blendQuickLanes(std::uint32_t* dst, const std::uint32_t* src, int n) {
    using U16 = U16Of<U32>;
    constexpr int N = sizeof(U32) / 4;
    int i = 0;
    for (; i + N <= n; i += N) {
        const U32 s = loadN<U32>(src + i);
        if (allAlpha(s, 0)) continue;
        const U32 d = loadN<U32>(dst + i);
        if (allAlpha(s, 255)) {
            storeN(dst + i, (s & COLOUR) | (d & 0xFF000000u));
            continue;
        }
        const U16 a = spread(greenAlpha(s)), k = 255 - a;
        const U16 rb = ((blueRed(s) * a) >> 8) + ((blueRed(d) * k) >> 8);
        const U16 ga = ((greenAlpha(s) * a) >> 8) + ((greenAlpha(d) * k) >> 8);
        // Alphas of 255 and 0 take the source or keep the destination exactly.
        const U32 sa = alphasOf(s);
        // A comparison of vectors gives all ones or all zeros per pixel, so these serve as masks.
        // A group may mix clear, opaque and half-clear pixels; the shortcuts above catch only
        // groups that are alike, and the masks put the exact source or destination back for single
        // pixels.
        const U32 opaque = U32(sa == 255), clear = U32(sa == 0);
        const U32 mixed = join(rb, ga & 0xFF);
        const U32 colour = (mixed & ~(opaque | clear)) | (s & opaque) | (d & clear);
        storeN(dst + i, (colour & COLOUR) | (d & 0xFF000000u));
    }
    return i;
}

// `Blend` with an alpha mod alone, as a picture fading in or out is drawn:
// a colour times 255 / 255 is the colour again, so only the alphas are
// multiplied, and where a group of opaque pixels comes at once their alpha
// is the mod's.
template <class U32>
LANES_INLINE int blendFadedLanes(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alphaMod) {
    using U16 = U16Of<U32>;
    constexpr int N = sizeof(U32) / 4;
    // Green is multiplied by 255 and comes out unchanged, while alpha takes the mod, so one
    // multiplication serves the pair.
    const U16 mga = lanes<U16>(255, alphaMod);
    const U16 a = lanes<U16>(alphaMod, alphaMod), k = lanes<U16>(255u - alphaMod, 255u - alphaMod);
    int i = 0;
    for (; i + N <= n; i += N) {
        const U32 s = loadN<U32>(src + i);
        if (allAlpha(s, 0)) continue;
        const U32 d = loadN<U32>(dst + i);
        U16 rb, ga;
        if (allAlpha(s, 255)) {
            rb = div255v(blueRed(s) * a) + div255v(blueRed(d) * k);
            ga = div255v(greenAlpha(s) * a) + div255v(greenAlpha(d) * k);
        } else {
            // Here the alphas differ within the group, so each pixel gets its own: alpha 128 under
            // a mod of 128 becomes 16384 / 255 = 64, and the destination keeps 191 parts of 255.
            const U16 sga = div255v(greenAlpha(s) * mga);
            const U16 pa = spread(sga), pk = 255 - pa;
            rb = div255v(blueRed(s) * pa) + div255v(blueRed(d) * pk);
            ga = div255v(sga * pa) + div255v(greenAlpha(d) * pk);
        }
        storeN(dst + i, (join(rb, ga & 0xFF) & COLOUR) | (d & 0xFF000000u));
    }
    return i;
}

#ifdef PIXEL_COPY_WIDE
__attribute__((target("avx2"))) int blendQuickWide(std::uint32_t* dst, const std::uint32_t* src, int n) {
    return blendQuickLanes<U32x8>(dst, src, n);
}
__attribute__((target("avx2"))) int blendFadedWide(std::uint32_t* dst, const std::uint32_t* src, int n,
                                                   std::uint8_t alphaMod) {
    return blendFadedLanes<U32x8>(dst, src, n, alphaMod);
}
// Asked at start-up, maybe before the processor's features are read otherwise.
bool avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
// Read by every row, set at start-up (and by tests of both widths).
std::atomic<bool> wide{avx2()};
#else
std::atomic<bool> wide{false};
#endif

void blendQuick(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#ifdef PIXEL_COPY_WIDE
    if (wide.load(std::memory_order_relaxed)) i = blendQuickWide(dst, src, n);
#endif
    // The kernel counts from the pointers it is given, so its result is added to what is done
    // already. A row of 15 goes as 8, then 4, then 3 single pixels; with `wide` off, as 12 and 3.
    i += blendQuickLanes<U32x4>(dst + i, src + i, n - i);
    for (; i < n; ++i) dst[i] = one(dst[i], src[i], Mode::BlendQuick, Mods{});
}

void blendFaded(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alphaMod) {
    int i = 0;
#ifdef PIXEL_COPY_WIDE
    if (wide.load(std::memory_order_relaxed)) i = blendFadedWide(dst, src, n, alphaMod);
#endif
    i += blendFadedLanes<U32x4>(dst + i, src + i, n - i, alphaMod);
    const Mods m{255, 255, 255, alphaMod};
    for (; i < n; ++i) dst[i] = one(dst[i], src[i], Mode::Blend, m);
}
}  // namespace

bool wideLanes() { return wide; }

void useWideLanes(bool on) {
#ifdef PIXEL_COPY_WIDE
    // Asking for wide lanes on a processor without AVX2 leaves them off, since running those
    // functions there would stop the program on an unknown instruction.
    wide = on && avx2();
#endif
}

namespace {
template <bool ADD, class U32>
LANES_INLINE int blendLanes(std::uint32_t* dst, const std::uint32_t* src, int n, const Mods& m) {
    using U16 = U16Of<U32>;
    constexpr int N = sizeof(U32) / 4;
    const U16 mrb = lanes<U16>(m.b, m.r), mga = lanes<U16>(m.g, m.a);
    const bool plain = m.none();
    int i = 0;
    for (; i + N <= n; i += N) {
        const U32 s = loadN<U32>(src + i);
        if (allAlpha(s, 0)) continue;
        const U32 d = loadN<U32>(dst + i);
        if (!ADD && plain && allAlpha(s, 255)) {
            storeN(dst + i, (s & COLOUR) | (d & 0xFF000000u));
            continue;
        }
        const U16 srb = div255v(blueRed(s) * mrb), sga = div255v(greenAlpha(s) * mga);
        const U16 a = spread(sga);
        U16 rb, ga;
        if (ADD) {
            // The sum can reach 510, which a 16-bit lane holds, so it is cut to 255 afterwards.
            // Without the cut the ninth bit would spill into the neighbouring channel when the
            // pairs are joined.
            rb = blueRed(d) + div255v(srb * a);
            ga = greenAlpha(d) + div255v(sga * a);
            const U16 top = lanes<U16>(255, 255);
            rb = rb > top ? top : rb;
            ga = ga > top ? top : ga;
        } else {
            const U16 k = 255 - a;
            rb = div255v(srb * a) + div255v(blueRed(d) * k);
            ga = div255v(sga * a) + div255v(greenAlpha(d) * k);
        }
        storeN(dst + i, (join(rb, ga & 0xFF) & COLOUR) | (d & 0xFF000000u));
    }
    return i;
}

#ifdef PIXEL_COPY_WIDE
template <bool ADD>
__attribute__((target("avx2"))) int blendWide(std::uint32_t* dst, const std::uint32_t* src, int n, const Mods& m) {
    return blendLanes<ADD, U32x8>(dst, src, n, m);
}
#endif

template <bool ADD>
void blend(std::uint32_t* dst, const std::uint32_t* src, int n, const Mods& m) {
    // Without a colour mod the colours need no multiplication of their own, so `blendFaded` gives
    // the same pixels with less work. An add is not sent there, as its formula differs.
    if (!ADD && (m.r & m.g & m.b) == 255) {
        blendFaded(dst, src, n, m.a);
        return;
    }
    int i = 0;
#ifdef PIXEL_COPY_WIDE
    if (wide.load(std::memory_order_relaxed)) i = blendWide<ADD>(dst, src, n, m);
#endif
    i += blendLanes<ADD, U32x4>(dst + i, src + i, n - i, m);
    for (; i < n; ++i) dst[i] = one(dst[i], src[i], ADD ? Mode::Add : Mode::Blend, m);
}

// c a / 255 + d (255 - a) / 255, the colour's share worked out once.
struct Over {
    // The initialisers read the parameters, not the members of the same names, which are set
    // later. The alpha lane of `g` is 0, and both operators put the destination's alpha back.
    Over(std::uint32_t rgb, std::uint8_t alpha)
        : rb(lanes(div255(((rgb >> 0) & 0xFF) * alpha), div255(((rgb >> 16) & 0xFF) * alpha))),
          g(lanes(div255(((rgb >> 8) & 0xFF) * alpha), 0)),
          k(lanes(255u - alpha, 255u - alpha)),
          rgb(rgb),
          alpha(alpha) {}
    U32x4 operator()(U32x4 d) const {
        const U16x8 orb = rb + div255v(blueRed(d) * k), oga = g + div255v(greenAlpha(d) * k);
        return (join(orb, oga & 0xFF) & COLOUR) | (d & ALPHA);
    }
    std::uint32_t operator()(std::uint32_t d) const {
        std::uint32_t out = d & 0xFF000000u;
        for (int shift : {0, 8, 16})
            out |= (div255(((rgb >> shift) & 0xFF) * alpha) + div255(((d >> shift) & 0xFF) * (255u - alpha))) << shift;
        return out;
    }
    U16x8 rb, g, k;
    std::uint32_t rgb;
    unsigned alpha;
};
}  // namespace

void row(std::uint32_t* dst, const std::uint32_t* src, int n, Mode mode, const Mods& mods) {
    // Also protects the copies below, where a negative count turned into a size would become
    // enormous.
    if (n <= 0) return;
    switch (mode) {
        case Mode::Replace: std::memmove(dst, src, std::size_t(n) * 4); return;
        case Mode::ReplaceTinted:
            if ((mods.r & mods.g & mods.b & mods.a) == 255) std::memmove(dst, src, std::size_t(n) * 4);
            else replaceTinted(dst, src, n, mods);
            return;
        case Mode::BlendQuick: blendQuick(dst, src, n); return;
        case Mode::Blend: blend<false>(dst, src, n, mods); return;
        case Mode::Add: blend<true>(dst, src, n, mods); return;
    }
}

void fill(std::uint32_t* dst, int n, std::uint32_t rgb, std::uint8_t alpha, bool blend) {
    if (n <= 0) return;
    // Clears the top byte, so that the alpha can be or-ed in without mixing with stray bits.
    rgb &= 0xFFFFFF;
    if (!blend || alpha == 255) {
        const std::uint32_t v = (blend ? 0xFF000000u : std::uint32_t(alpha) << 24) | rgb;
        std::fill(dst, dst + n, v);
        return;
    }
    // Reached only when blending, where a clear colour changes nothing. Unblended, an alpha of 0
    // is still written, by the branch above.
    if (alpha == 0) return;
    const Over over(rgb, alpha);
    int i = 0;
    for (; i + 4 <= n; i += 4) store4(dst + i, over(load4(dst + i)));
    for (; i < n; ++i) dst[i] = over(dst[i]);
}

void fillOver(std::uint32_t* dst, const std::uint32_t* under, int n, std::uint32_t rgb, std::uint8_t alpha) {
    if (n <= 0) return;
    // No shortcut for an alpha of 0 as in `fill`: `dst` must still receive the row. The colour's
    // share is then 0 and the rest is d * 255 / 255, so the pixels of `under` arrive unchanged.
    const Over over(rgb & 0xFFFFFF, alpha);
    int i = 0;
    for (; i + 4 <= n; i += 4) store4(dst + i, over(load4(under + i)));
    for (; i < n; ++i) dst[i] = over(under[i]);
}

}  // namespace PixelCopy
