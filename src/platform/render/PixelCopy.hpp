#pragma once

#include <cstdint>

// The rows of a copy onto 32-bit pixels (0xAARRGGBB), four pixels at a time,
// with the arithmetic of SDL's software renderer, so that a frame the
// compositor draws itself looks exactly as one drawn through SDL:
// - `Replace`: the source as it is (an opaque piece, no colour mod);
// - `ReplaceTinted`: each channel times its mod / 255, alpha times the alpha mod / 255;
// - `BlendQuick` (a blended copy, unscaled, no mods): s a / 256 + d (255 - a) / 256,
//   each term rounded down, a of 0 and 255 exact;
// - `Blend`: s' = s m / 255 and a' = a am / 255, then s' a' / 255 + d (255 - a') / 255;
// - `Add`: d + s' a' / 255, at most 255.
// The blends and the add keep the destination's alpha. Divisions round down.
namespace PixelCopy {

enum class Mode { Replace, ReplaceTinted, BlendQuick, Blend, Add };

// Colour and alpha mods, 255 for none.
struct Mods {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
};

// `n` pixels of `src` onto `dst`.
void row(std::uint32_t* dst, const std::uint32_t* src, int n, Mode mode, const Mods& mods);

// `n` pixels of one colour (0xRRGGBB) at `alpha`: written as they are
// (`blend` false), or laid over as c a / 255 + d (255 - a) / 255.
void fill(std::uint32_t* dst, int n, std::uint32_t rgb, std::uint8_t alpha, bool blend);

// What `fill` over `under` gives, written to `dst` (a fade over a kept frame).
void fillOver(std::uint32_t* dst, const std::uint32_t* under, int n, std::uint32_t rgb, std::uint8_t alpha);

// Whether the blends go eight pixels at a time, as they do where the
// processor can; turned off, four at a time (the same pixels either way).
bool wideLanes();
void useWideLanes(bool on);

// x / 255 rounded down, for x up to 255 * 255.
constexpr unsigned div255(unsigned x) { return (x + 1 + ((x + 1) >> 8)) >> 8; }

}  // namespace PixelCopy
