#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Compositor.hpp"

// 32-bit pixels (0xAARRGGBB or 0xXXRRGGBB) the compositor draws a frame on
// itself, copy by copy, as SDL's software renderer would: rectangles cut to
// whole pixels as it cuts them, nearest scaling sampled where it samples, the
// blends of PixelCopy. A scaled copy cut to a clip samples as it does whole.
class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(std::uint32_t* pixels, int pitch, int width, int height)
        : pixels_(pixels), pitch_(pitch), width_(width), height_(height) {}

    bool valid() const { return pixels_ && width_ > 0 && height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* row(int y) const { return pixels_ + std::ptrdiff_t(y) * pitch_; }
    Compositor::Rect bounds() const { return {0, 0, width_, height_}; }

    // Makes the copy within `area` (in the canvas; the copy's own clip applies too).
    void copy(const Compositor::Copy& c, const Compositor::Rect& area);
    // Fills `area` with the colour, written or blended.
    void fill(const Compositor::Rect& area, std::uint32_t rgb, std::uint8_t alpha, bool blend);

private:
    void copyTurned(const Compositor::Copy& c, const Compositor::Rect& dest, const Compositor::Rect& area);
    void copySmooth(const Compositor::Copy& c, const Compositor::Rect& dest, const Compositor::Rect& area);

    std::uint32_t* pixels_ = nullptr;
    int pitch_ = 0, width_ = 0, height_ = 0;
    // A row of source pixels gathered for a scaled or turned copy, and the
    // source column of each destination column.
    std::vector<std::uint32_t> gathered_;
    std::vector<int> columns_, rows_;
};
