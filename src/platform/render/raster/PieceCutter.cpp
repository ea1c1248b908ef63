#include "platform/render/raster/PieceCutter.hpp"

#include <algorithm>

#include "platform/render/raster/PixelLanes.hpp"

namespace {
struct Segment {
    int x0, x1;
    bool opaque;
};

using namespace PixelLanes;

// The first pixel from x on, before `end`, whose alpha `stops` holds for;
// eight at a time through the long stretches of clear, inked or opaque
// pixels most pictures are made of, `inEight` telling whether any of
// eight (given as two fours) is such a pixel.
template <typename Stops, typename InEight>
int scan(const std::uint32_t* row, int x, int end, Stops stops, InEight inEight) {
    while (x + 8 <= end && !inEight(load4(row + x), load4(row + x + 4))) x += 8;
    while (x < end && !stops(row[x] >> 24)) ++x;
    return x;
}
int toInk(const std::uint32_t* row, int x, int end) {
    return scan(row, x, end, [](std::uint32_t a) { return a != 0; },
                [](U32x4 p, U32x4 q) { return anyLane((p | q) & ALPHA); });
}
int pastInk(const std::uint32_t* row, int x, int end) {
    return scan(row, x, end, [](std::uint32_t a) { return a == 0; },
                [](U32x4 p, U32x4 q) { return anyLane(U32x4((p >> 24) == 0) | U32x4((q >> 24) == 0)); });
}
int toOpaque(const std::uint32_t* row, int x, int end) {
    return scan(row, x, end, [](std::uint32_t a) { return a == 255; },
                [](U32x4 p, U32x4 q) { return anyLane(U32x4((p >> 24) == 255) | U32x4((q >> 24) == 255)); });
}
int pastOpaque(const std::uint32_t* row, int x, int end) {
    return scan(row, x, end, [](std::uint32_t a) { return a != 255; },
                [](U32x4 p, U32x4 q) { return anyLane(~(p & q) & ALPHA); });
}

// The segments of one row: runs of inked pixels, short gaps bridged, wide
// fully opaque runs cut out. Segments of one span touch each other.
void rowSegments(const std::uint32_t* row, int width, std::vector<Segment>& out) {
    out.clear();
    int x = 0;
    while (x < width) {
        x = toInk(row, x, width);
        if (x == width) break;
        const int start = x;
        int end;
        while (true) {
            x = end = pastInk(row, x, width);
            if (x == width) break;
            const int gap = toInk(row, x, width);
            if (gap == width || gap - x >= PieceCutter::GAP) break;
            x = gap;
        }
        int from = start;
        for (int c = toOpaque(row, start, end); c < end;) {
            const int r = pastOpaque(row, c, end);
            if (r - c >= PieceCutter::OPAQUE_RUN) {
                if (c > from) out.push_back({from, c, false});
                out.push_back({c, r, true});
                from = r;
            }
            c = toOpaque(row, r, end);
        }
        if (end > from) out.push_back({from, end, false});
        x = end;
    }
}

bool touches(const std::vector<Segment>& s, std::size_t i, std::size_t j) { return s[i].x1 == s[j].x0; }

// The strip widened by one more row, when that keeps its pieces apart and
// still covering every inked pixel: translucent segments grow to take in
// both; an opaque segment may only narrow on a side where a translucent one
// touching it takes in what it gives up.
bool widen(const std::vector<Segment>& strip, const std::vector<Segment>& row, std::vector<Segment>& out) {
    if (strip.size() != row.size() || strip.empty()) return false;
    out = strip;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        if (strip[i].opaque != row[i].opaque) return false;
        if (!strip[i].opaque) {
            out[i].x0 = std::min(strip[i].x0, row[i].x0);
            out[i].x1 = std::max(strip[i].x1, row[i].x1);
            continue;
        }
        const bool left = i > 0 && !strip[i - 1].opaque && touches(strip, i - 1, i) && touches(row, i - 1, i);
        const bool right =
            i + 1 < strip.size() && !strip[i + 1].opaque && touches(strip, i, i + 1) && touches(row, i, i + 1);
        if (left)
            out[i].x0 = std::max(strip[i].x0, row[i].x0);
        else if (strip[i].x0 != row[i].x0)
            return false;
        if (right)
            out[i].x1 = std::min(strip[i].x1, row[i].x1);
        else if (strip[i].x1 != row[i].x1)
            return false;
        if (out[i].x1 - out[i].x0 < PieceCutter::OPAQUE_RUN) return false;
    }
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i].x1 > out[i + 1].x0) return false;
    return true;
}
}  // namespace

std::vector<PieceCutter::Piece> PieceCutter::cut(const std::uint32_t* pixels, int width, int height, int stride) {
    std::vector<Piece> pieces;
    if (width <= 0 || height <= 0) return pieces;
    if (width * height <= SMALL) {
        // One piece round the ink.
        int l = width, t = height, r = -1, b = -1;
        bool opaque = true;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t a = pixels[std::ptrdiff_t(y) * stride + x] >> 24;
                opaque = opaque && a == 255;
                if (a == 0) continue;
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
        if (r >= 0) pieces.push_back({l, t, r - l + 1, b - t + 1, opaque});
        return pieces;
    }

    std::vector<Segment> row, strip, widened;
    int stripTop = 0;
    // Pixels the rows themselves would draw blended, against what the strip
    // draws blended: the difference is what joining rows costs.
    long long ownBlended = 0;
    const auto close = [&](int bottom) {
        for (const Segment& s : strip) pieces.push_back({s.x0, stripTop, s.x1 - s.x0, bottom - stripTop, s.opaque});
        strip.clear();
        ownBlended = 0;
    };
    const auto blended = [](const std::vector<Segment>& s) {
        long long w = 0;
        for (const Segment& g : s) w += g.opaque ? 0 : g.x1 - g.x0;
        return w;
    };
    for (int y = 0; y < height; ++y) {
        rowSegments(pixels + std::ptrdiff_t(y) * stride, width, row);
        const long long own = blended(row);
        if (widen(strip, row, widened)) {
            long long area = 0, rows = y + 1 - stripTop;
            for (const Segment& s : widened) area += (s.x1 - s.x0) * rows;
            // Joined while less than a quarter of what is blended is waste.
            if ((blended(widened) * rows - ownBlended - own) * 4 <= area) {
                strip.swap(widened);
                ownBlended += own;
                continue;
            }
        }
        close(y);
        strip = row;
        stripTop = y;
        ownBlended = own;
    }
    close(height);
    if (pieces.size() <= MAX_PIECES) return pieces;

    // A picture too ragged for that (scattered specks): a piece per band of
    // rows round the band's ink.
    pieces.clear();
    for (int y0 = 0; y0 < height; y0 += COARSE_BAND) {
        const int y1 = std::min(height, y0 + COARSE_BAND);
        int l = width, r = -1;
        bool opaque = true;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* line = pixels + std::ptrdiff_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t a = line[x] >> 24;
                opaque = opaque && a == 255;
                if (a == 0) continue;
                l = std::min(l, x);
                r = std::max(r, x);
            }
        }
        if (r >= 0) pieces.push_back({l, y0, r - l + 1, y1 - y0, opaque});
    }
    return pieces;
}
