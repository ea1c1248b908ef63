#pragma once

#include <cstdint>

// Per-channel multipliers and offsets (offsets in 0-255 units).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // A flat colour: colour multipliers 0 and the colour as offsets; the
    // alpha multiplier stays, so the drawing keeps its own transparency.
    void setColor(std::uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    constexpr std::uint32_t color() const {
        auto c = [](double v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
        return c(redOffset) << 16 | c(greenOffset) << 8 | c(blueOffset);
    }

    // This transform applied after `inner` (a child's within its parent's).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }

    bool isIdentity() const { return *this == ColorTransform{}; }
    bool hasOffsets() const { return redOffset != 0 || greenOffset != 0 || blueOffset != 0 || alphaOffset != 0; }

    // A straight-alpha 0xAARRGGBB pixel through the transform.
    std::uint32_t apply(std::uint32_t argb) const {
        auto ch = [](double v) -> std::uint32_t {
            v = v < 0 ? 0 : v > 255 ? 255 : v;
            return static_cast<std::uint32_t>(v + 0.5);
        };
        double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return ch(a * alphaMultiplier + alphaOffset) << 24 | ch(r * redMultiplier + redOffset) << 16 |
               ch(g * greenMultiplier + greenOffset) << 8 | ch(b * blueMultiplier + blueOffset);
    }

    bool operator==(const ColorTransform&) const = default;
};
