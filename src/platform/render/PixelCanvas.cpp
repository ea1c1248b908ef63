#include "platform/render/PixelCanvas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/PixelCopy.hpp"
#include "platform/render/Texture.hpp"

namespace {
using Rect = Compositor::Rect;

Rect intersect(const Rect& a, const Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
bool empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

// Where SDL's software renderer puts a rectangle given in fractions of a
// pixel: each figure cut towards zero.
Rect cut(float x, float y, float w, float h) {
    const auto whole = [](float v) { return int(std::clamp(v, -1e9f, 1e9f)); };
    return {whole(x), whole(y), whole(w), whole(h)};
}

PixelCopy::Mods modsOf(const Compositor::Copy& c) { return {c.r, c.g, c.b, c.a}; }

// How the copy meets what is under it. SDL blends a copy it scales itself
// with the exact arithmetic; one it copies as it is, or scales, turns or
// flips into a picture of its own first, quickly unless there are mods.
PixelCopy::Mode modeOf(const Compositor::Copy& c, bool scaledInPlace) {
    using PixelCopy::Mode;
    const PixelCopy::Mods m = modsOf(c);
    switch (SDL_BlendMode(c.blend)) {
        case SDL_BLENDMODE_NONE: return (m.r & m.g & m.b & m.a) == 255 ? Mode::Replace : Mode::ReplaceTinted;
        case SDL_BLENDMODE_ADD: return Mode::Add;
        default: return !scaledInPlace && m.none() ? Mode::BlendQuick : Mode::Blend;
    }
}

// The source column (or row) of each destination one, from `from` on, for a
// nearest scaling of `source` pixels onto `dest`: SDL's 16.16 steps from
// half a step in. Flipped, the scaled picture is read backwards, as SDL
// scales first and flips what it scaled.
void nearest(std::vector<int>& out, int source, int dest, int from, int count, bool flipped) {
    out.resize(std::size_t(std::max(count, 0)));
    const std::int64_t step = (std::int64_t(source) << 16) / dest;
    for (int i = 0; i < count; ++i) {
        const int d = flipped ? dest - 1 - (from + i) : from + i;
        out[std::size_t(i)] = std::clamp(int((std::int64_t(d) * step + step / 2) >> 16), 0, source - 1);
    }
}
}  // namespace

void PixelCanvas::fill(const Rect& area, std::uint32_t rgb, std::uint8_t alpha, bool blend) {
    const Rect r = intersect(area, bounds());
    for (int y = r.y; y < r.y + r.h; ++y) PixelCopy::fill(row(y) + r.x, r.w, rgb, alpha, blend);
}

void PixelCanvas::copy(const Compositor::Copy& c, const Rect& within) {
    Rect area = intersect(within, bounds());
    if (c.clipped) area = intersect(area, c.clip);
    if (empty(area)) return;
    const Rect dest = cut(c.x, c.y, c.w, c.h);
    if (empty(dest)) return;
    if (c.fill) {
        fill(intersect(area, dest), std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b, c.a,
             c.blend != SDL_BLENDMODE_NONE);
        return;
    }
    if (!c.texture || !c.texture->pixels()) return;
    if (c.angle != 0) {
        copyTurned(c, dest, area);
        return;
    }
    const Rect to = intersect(area, dest);
    if (empty(to)) return;
    const Texture& t = *c.texture;
    const Rect source = intersect(empty(c.source) ? Rect{0, 0, t.width(), t.height()} : c.source,
                                  Rect{0, 0, t.width(), t.height()});
    if (empty(source)) return;
    const bool scaled = source.w != dest.w || source.h != dest.h;
    const bool flipX = c.flip & SDL_FLIP_HORIZONTAL, flipY = c.flip & SDL_FLIP_VERTICAL;
    if (scaled && c.scaleMode == SDL_ScaleModeLinear && !c.flip) {
        copySmooth(c, dest, to);
        return;
    }
    const PixelCopy::Mode mode = modeOf(c, scaled && !c.flip);
    const PixelCopy::Mods mods = modsOf(c);
    const std::uint32_t* pixels = t.pixels();
    if (!scaled && !flipX) {
        for (int y = to.y; y < to.y + to.h; ++y) {
            const int sy = flipY ? source.y + source.h - 1 - (y - dest.y) : source.y + (y - dest.y);
            PixelCopy::row(row(y) + to.x, pixels + std::ptrdiff_t(sy) * t.width() + source.x + (to.x - dest.x), to.w,
                           mode, mods);
        }
        return;
    }
    nearest(columns_, source.w, dest.w, to.x - dest.x, to.w, flipX);
    gathered_.resize(std::size_t(to.w));
    nearest(rows_, source.h, dest.h, to.y - dest.y, to.h, flipY);
    int lastRow = -1;
    for (int i = 0; i < to.h; ++i) {
        const int sy = source.y + rows_[std::size_t(i)];
        if (sy != lastRow) {
            const std::uint32_t* from = pixels + std::ptrdiff_t(sy) * t.width() + source.x;
            for (int x = 0; x < to.w; ++x) gathered_[std::size_t(x)] = from[columns_[std::size_t(x)]];
            lastRow = sy;
        }
        PixelCopy::row(row(to.y + i) + to.x, gathered_.data(), to.w, mode, mods);
    }
}

void PixelCanvas::copySmooth(const Compositor::Copy& c, const Rect& dest, const Rect& to) {
    // Each destination pixel's centre, mapped into the source, from its four
    // nearest pixels (straight alpha, each channel on its own).
    const Texture& t = *c.texture;
    const Rect source = empty(c.source) ? Rect{0, 0, t.width(), t.height()} : c.source;
    const double kx = double(source.w) / dest.w, ky = double(source.h) / dest.h;
    gathered_.resize(std::size_t(to.w));
    const std::uint32_t* pixels = t.pixels();
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, source.w - 1);
        y = std::clamp(y, 0, source.h - 1);
        return pixels[std::ptrdiff_t(source.y + y) * t.width() + source.x + x];
    };
    for (int y = to.y; y < to.y + to.h; ++y) {
        const double v = (y - dest.y + 0.5) * ky - 0.5;
        const int y0 = int(std::floor(v));
        const double fy = v - y0;
        for (int x = to.x; x < to.x + to.w; ++x) {
            const double u = (x - dest.x + 0.5) * kx - 0.5;
            const int x0 = int(std::floor(u));
            const double fx = u - x0;
            const std::uint32_t p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1), p11 = at(x0 + 1, y0 + 1);
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto ch = [&](std::uint32_t p) { return double((p >> shift) & 0xFF); };
                const double top = ch(p00) + (ch(p10) - ch(p00)) * fx, bottom = ch(p01) + (ch(p11) - ch(p01)) * fx;
                out |= std::uint32_t(std::clamp(top + (bottom - top) * fy + 0.5, 0.0, 255.0)) << shift;
            }
            gathered_[std::size_t(x - to.x)] = out;
        }
        PixelCopy::row(row(y) + to.x, gathered_.data(), to.w, modeOf(c, true), modsOf(c));
    }
}

void PixelCanvas::copyTurned(const Compositor::Copy& c, const Rect& dest, const Rect& area) {
    // Each pixel of the turned rectangle's bounds, turned back about the
    // centre into the rectangle, and from there into the source (nearest).
    const Texture& t = *c.texture;
    const Rect source = empty(c.source) ? Rect{0, 0, t.width(), t.height()} : c.source;
    const double a = c.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    const double ox = dest.x + double(c.centreX), oy = dest.y + double(c.centreY);
    const double kx = double(source.w) / dest.w, ky = double(source.h) / dest.h;
    const PixelCopy::Mode mode = modeOf(c, false);
    const PixelCopy::Mods mods = modsOf(c);
    const bool replace = mode == PixelCopy::Mode::Replace || mode == PixelCopy::Mode::ReplaceTinted;
    gathered_.resize(std::size_t(area.w));
    for (int y = area.y; y < area.y + area.h; ++y) {
        bool any = false;
        for (int x = area.x; x < area.x + area.w; ++x) {
            const double u = x + 0.5 - ox, v = y + 0.5 - oy;
            double px = u * cs + v * sn + c.centreX, py = -u * sn + v * cs + c.centreY;
            if (c.flip & SDL_FLIP_HORIZONTAL) px = dest.w - px;
            if (c.flip & SDL_FLIP_VERTICAL) py = dest.h - py;
            std::uint32_t& out = gathered_[std::size_t(x - area.x)];
            if (!(px >= 0 && px < dest.w && py >= 0 && py < dest.h)) {
                out = 0;
                continue;
            }
            const int sx = std::min(source.w - 1, int(px * kx)), sy = std::min(source.h - 1, int(py * ky));
            out = t.pixels()[std::ptrdiff_t(source.y + sy) * t.width() + source.x + sx];
            any = true;
            // An unblended copy writes only where the rectangle lands.
            if (replace) PixelCopy::row(row(y) + x, &out, 1, mode, mods);
        }
        if (any && !replace) PixelCopy::row(row(y) + area.x, gathered_.data(), area.w, mode, mods);
    }
}
