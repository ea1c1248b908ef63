#include "platform/render/raster/GraphicsPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Graphics.hpp"
#include "platform/render/raster/PixelLanes.hpp"

namespace GraphicsPainter {
namespace {

using namespace PixelLanes;

// A gradient's colours as pixman's gradient walker works them out (straight
// colours interpolated in float, then premultiplied), tabled finely enough
// that neighbouring entries differ by less than a level per channel.
// Copies pixman's rounding: a Cairo upgrade that moves the gradient tests
// points here.
class GradientTable {
public:
    GradientTable(const GradientFill& g, double pixels) {
        const std::size_t n = g.colors.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t rgb = g.colors[i];
            const double a = i < g.alphas.size() ? g.alphas[i] : 1;
            const double r = i < g.ratios.size() ? g.ratios[i] : double(i) / std::max<std::size_t>(1, n - 1);
            // Cairo hands pixman 16-bit channels and 16.16 offsets (pixman's rounding).
            const auto channel = [](double v) { return float(int(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5)) * (1.0f / 257.0f); };
            stops_.push_back({float(int(std::clamp(r, 0.0, 1.0) * 65536.0 + 0.5)) * (1.0f / 65536.0f), channel(a),
                              channel(((rgb >> 16) & 0xFF) / 255.0), channel(((rgb >> 8) & 0xFF) / 255.0),
                              channel((rgb & 0xFF) / 255.0)});
        }
        std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.x < b.x; });
        const int size = std::min(pixels * 2 > 256 ? int(std::min(pixels * 2, 4096.0)) : 256,  // NaN gives the least
                                  entriesNeeded());
        table_.resize(std::size_t(size));
        opaque_ = !stops_.empty();
        std::size_t next = 0;
        Segment segment;
        for (int i = 0; i < size; ++i) {
            const float t = float(i) / float(size - 1);
            if (i == 0 || (next < stops_.size() && stops_[next].x <= t)) {
                while (next < stops_.size() && stops_[next].x <= t) ++next;
                segment = segmentBefore(next);
            }
            table_[std::size_t(i)] = segment(t);
            opaque_ = opaque_ && table_[std::size_t(i)] >> 24 == 255;
        }
        last_ = float(size - 1);
    }
    bool empty() const { return stops_.empty(); }
    // Every colour without see-through.
    bool opaque() const { return opaque_; }
    float last() const { return last_; }
    std::uint32_t entry(int k) const { return table_[std::size_t(k)]; }
    // The entry for place t.
    int index(double t) const {
        // A place that is no number (a gradient of no size) takes the first colour.
        return int(float(t > 0 ? std::min(t, 1.0) : 0.0) * last_ + 0.5f);
    }
    std::uint32_t operator()(double t) const { return table_[std::size_t(index(t))]; }
    U32x4 operator()(F32x4 t) const {
        t = t > 0 ? (t < 1 ? t : 1) : 0;
        const I32x4 k = __builtin_convertvector(t * last_ + 0.5f, I32x4);
        const std::uint32_t* c = table_.data();
        return U32x4{c[k[0]], c[k[1]], c[k[2]], c[k[3]]};
    }

private:
    struct Stop {
        float x, a, r, g, b;
    };
    // Enough entries that neighbours lie well within a level of each other
    // (a quarter of one either side, the colours being premultiplied), so
    // that a fainter gradient's table is shorter and runs of one colour
    // longer; any stops closer than a few thousandths keep a fine one, for
    // where the colour jumps between them.
    int entriesNeeded() const {
        float levels = 0;
        for (std::size_t i = 1; i < stops_.size(); ++i) {
            const Stop &l = stops_[i - 1], &r = stops_[i];
            const float change = std::abs(r.a - l.a) +
                                 std::max({std::abs(r.r - l.r), std::abs(r.g - l.g), std::abs(r.b - l.b)});
            if (change == 0) continue;
            if (!(r.x - l.x > 1.0f / 512)) return 4096;
            levels = std::max(levels, change / (r.x - l.x));
        }
        return std::max(16, int(std::ceil(levels * 2)) + 2);
    }
    // Alpha and the straight colours in [0, 1] along a stretch between two
    // stops, c1 * t + c0, premultiplied and rounded as pixman does (pixman's rounding).
    struct Segment {
        F32x4 c1{}, c0{};
        std::uint32_t operator()(float t) const {
            F32x4 v = c1 * t + c0;
            v *= F32x4{1, v[0], v[0], v[0]};
            v += 0.5f;
            v = v > 0 ? (v < 255 ? v : 255) : 0;
            const I32x4 b = __builtin_convertvector(v, I32x4);
            return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]);
        }
    };
    // The stretch that ends at stop `i`; before the first and after the last
    // the colour is padded.
    Segment segmentBefore(std::size_t i) const {
        Segment s;
        if (stops_.empty()) return s;
        const Stop& l = stops_[i == 0 ? 0 : i - 1];
        const Stop& r = stops_[i == stops_.size() ? i - 1 : i];
        if (i == 0 || i == stops_.size() || r.x - l.x <= 0) {
            const float a = (l.a + r.a) / 2;
            s.c0 = F32x4{a, (l.r + r.r) / 510.0f, (l.g + r.g) / 510.0f, (l.b + r.b) / 510.0f};
        } else {
            const float w = 1.0f / (r.x - l.x);
            const auto slope = [&](float lc, float rc) { return (rc - lc) * w * (1.0f / 255.0f); };
            const auto start = [&](float lc, float rc) { return (lc * r.x - rc * l.x) * w * (1.0f / 255.0f); };
            s.c1 = F32x4{(r.a - l.a) * w, slope(l.r, r.r), slope(l.g, r.g), slope(l.b, r.b)};
            s.c0 = F32x4{(l.a * r.x - r.a * l.x) * w, start(l.r, r.r), start(l.g, r.g), start(l.b, r.b)};
        }
        return s;
    }
    std::vector<Stop> stops_;
    std::vector<std::uint32_t> table_;
    float last_ = 0;
    bool opaque_ = false;
};

// x * a / 255 in each 16-bit lane, rounded as pixman rounds: pixman's rounding,
// which every fill and line laid here goes through.
inline U16x8 times(U16x8 x, U16x8 a) {
    const U16x8 t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}
// x * a / 255 on each byte of four pixels, each one's factor in both halves
// of its lane: its red and blue, then its alpha and green, as 16-bit lanes.
inline U32x4 timesBytes(U32x4 x, U32x4 a) {
    const U32x4 m = U32x4{} + 0x00FF00FFu;
    const U32x4 rb = U32x4(times(U16x8(x & m), U16x8(a)));
    const U32x4 ag = U32x4(times(U16x8((x >> 8) & m), U16x8(a)));
    return rb | ag << 8;
}
inline U32x4 halves(U32x4 a) { return a | a << 16; }

// Four source pixels OVER four target ones through the four bytes of
// `coverage` (~0 for whole), as pixman lays each (pixman's rounding, of the
// source by the coverage first, then OVER): its sums never pass 255
// for a source whose colours are no more than its alpha, as premultiplied
// ones are.
inline void over4(std::uint32_t* d, U32x4 s, std::uint32_t coverage) {
    const U32x4 target = load4(d);
    if (coverage != ~0u) {
        const U8x16 c = U8x16(U32x4{coverage, 0, 0, 0});
        const U16x8 wide = U16x8(__builtin_shufflevector(c, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        s = timesBytes(s, halves(U32x4(__builtin_shufflevector(wide, U16x8{}, 0, 8, 1, 9, 2, 10, 3, 11))));
    }
    store4(d, timesBytes(target, halves(255 - (s >> 24))) + s);
}

// Pixels [0, n) of a row laid OVER through their coverage, their colours
// had four at a time from colours(i) for pixels i to i + 3 (the last four
// may run past n); `opaque` where no colour is see-through.
template <typename Colours>
inline void composite(std::uint32_t* out, int n, const std::uint8_t* coverage, bool opaque, Colours&& colours) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint32_t c;
        std::memcpy(&c, coverage + i, 4);
        if (!c) continue;
        const U32x4 s = colours(i);
        if (c == ~0u && opaque) store4(out + i, s);
        else over4(out + i, s, c);
    }
    if (i == n) return;
    // The last few as a four of their own, the rest of it uncovered.
    std::uint32_t d[4] = {}, c = 0;
    const int left = n - i;
    for (int k = 0; k < left; ++k) d[k] = out[i + k], c |= std::uint32_t(coverage[i + k]) << 8 * k;
    over4(d, colours(i), c);
    for (int k = 0; k < left; ++k) out[i + k] = d[k];
}

// A colour `s` laid OVER pixels [0, n) of a row through their coverage.
inline void laySolid(std::uint32_t* out, int n, const std::uint8_t* coverage, std::uint32_t s) {
    const U32x4 four{s, s, s, s};
    composite(out, n, coverage, s >> 24 == 255, [&](int) { return four; });
}

// A colour as Cairo hands it to pixman: premultiplied in 16 bits a channel,
// of which pixman keeps the upper byte (pixman's rounding).
std::uint32_t solidPixel(std::uint32_t rgb, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    const auto byte = [](double v) { return std::uint32_t(std::uint16_t(v * 65535.0 + 0.5)) >> 8; };
    return byte(a) << 24 | byte(((rgb >> 16) & 0xFF) / 255.0 * a) << 16 | byte(((rgb >> 8) & 0xFF) / 255.0 * a) << 8 |
           byte((rgb & 0xFF) / 255.0 * a);
}

// A gradient's colour at each pixel of a row, under the drawing's matrix.
class GradientRows {
public:
    GradientRows(const GradientFill& g, const cairo_matrix_t& ctm)
        : g_(g), inv_(ctm), colours_(g, extent(g, ctm)) {
        ok_ = !g.colors.empty() && cairo_matrix_invert(&inv_) == CAIRO_STATUS_SUCCESS;
        gx_ = g.x1 - g.x0, gy_ = g.y1 - g.y0;
        const double length2 = gx_ * gx_ + gy_ * gy_;
        k_ = g.radial ? (g.radius > 0 ? 1 / g.radius : 0) : (length2 > 0 ? 1 / length2 : 0);
    }
    bool ok() const { return ok_; }
    // Pixels [x, x + n) of device row y, out[i] and coverage[i] for pixel x + i.
    void lay(std::uint32_t* out, int y, int x, int n, const std::uint8_t* coverage) const {
        // Pixel centres in the gradient's space, stepped along the row; the
        // places within a four from where it starts, in floats, which hold
        // them finer than the table.
        const double px = x + 0.5, py = y + 0.5;
        const double ux = inv_.xx * px + inv_.xy * py + inv_.x0 - g_.x0, uy = inv_.yx * px + inv_.yy * py + inv_.y0 - g_.y0;
        const bool opaque = colours_.opaque();
        const F32x4 steps{0, 1, 2, 3};
        if (g_.radial) {
            const F32x4 sx = steps * float(inv_.xx), sy = steps * float(inv_.yx);
            if (g_.radius > 0)
                composite(out, n, coverage, opaque, [&](int at) {
                    const F32x4 vx = float(ux + at * inv_.xx) + sx, vy = float(uy + at * inv_.yx) + sy;
                    F32x4 d = vx * vx + vy * vy;
                    for (int l = 0; l < 4; ++l) d[l] = std::sqrt(d[l]);
                    return colours_(d * float(k_));
                });
            else
                laySolid(out, n, coverage, colours_(1.0));
            return;
        }
        const double t = (ux * gx_ + uy * gy_) * k_;
        const double step = (inv_.xx * gx_ + inv_.yx * gy_) * k_;
        if (std::abs(step) * colours_.last() < 0.5) {
            // The colour changes only every few pixels: written out in runs.
            if (row_.size() < std::size_t(n) + 4) row_.resize(std::size_t(n) + 4);
            runs(row_.data(), n + 4, t, step);
            composite(out, n, coverage, opaque, [&](int at) { return load4(row_.data() + at); });
            return;
        }
        const F32x4 st = steps * float(step);
        composite(out, n, coverage, opaque, [&](int at) { return colours_(float(t + at * step) + st); });
    }

private:
    // The colours of pixels [0, n) of a linear gradient's row, run by run:
    // each ends where the place t passes the middle between two entries.
    void runs(std::uint32_t* out, int n, double t, double step) const {
        const double last = colours_.last();
        for (int i = 0; i < n;) {
            const int k = colours_.index(t + i * step);
            int end = n;
            if (step > 0 && k < int(last)) {
                const double e = std::ceil(((k + 0.5) / last - t) / step);
                end = e < n ? int(e) : n;
            } else if (step < 0 && k > 0) {
                const double e = std::floor(((k - 0.5) / last - t) / step) + 1;
                end = e < n ? int(e) : n;
            }
            end = std::max(end, i + 1);
            std::fill(out + i, out + end, colours_.entry(k));
            i = end;
        }
    }
    static double extent(const GradientFill& g, const cairo_matrix_t& m) {
        const double stretch = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
        return (g.radial ? g.radius : std::hypot(g.x1 - g.x0, g.y1 - g.y0)) * stretch;
    }
    const GradientFill& g_;
    cairo_matrix_t inv_;
    GradientTable colours_;
    mutable std::vector<std::uint32_t> row_;
    bool ok_ = false;
    double gx_ = 0, gy_ = 0, k_ = 0;
};

thread_local CoverageRaster raster;

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// +1 or -1 for an outline that turns one way only, once round (a hair the
// other way allowed, where Cairo's 1/256 pixel grid bends a straight side);
// 0 for any other.
int convexTurn(const std::vector<Point>& p) {
    const std::size_t n = p.size();
    if (n < 3) return 0;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) area += cross(p[i], p[(i + 1) % n]);
    if (!(std::abs(area) > 1e-9)) return 0;
    const int turn = area > 0 ? 1 : -1;
    int xFlips = 0, yFlips = 0;
    double lastX = 0, lastY = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        const Point e0 = minus(p[(i + n) % n], p[(i + n - 1) % n]), e1 = minus(p[(i + 1) % n], p[i % n]);
        if (i < n) {
            const double c = cross(e0, e1) * turn;
            if (c < 0 && c * c > 4e-4 * (e0.x * e0.x + e0.y * e0.y) * (e1.x * e1.x + e1.y * e1.y)) return 0;
        }
        if (e1.x != 0) {
            if (lastX != 0 && (e1.x > 0) != (lastX > 0)) ++xFlips;
            lastX = e1.x;
        }
        if (e1.y != 0) {
            if (lastY != 0 && (e1.y > 0) != (lastY > 0)) ++yFlips;
            lastY = e1.y;
        }
    }
    // Counted once more round the start, so a single turn flips each way twice.
    return xFlips <= 2 && yFlips <= 2 ? turn : 0;
}

struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void add(Point p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Outlines that cover no point twice when no two of their boxes meet.
bool apart(const std::vector<std::vector<Point>>& contours, const std::vector<int>& owner, double grow) {
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const std::size_t k = std::size_t(owner[i]);
        if (boxes.size() <= k) boxes.resize(k + 1);
        for (const Point& p : contours[i]) boxes[k].add(p);
    }
    for (Box& b : boxes) b.x0 -= grow / 2, b.y0 -= grow / 2, b.x1 += grow / 2, b.y1 += grow / 2;
    // Left to right, each box against those that start before it ends.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].x0 <= boxes[i].x1; ++j)
            if (boxes[i].y0 <= boxes[j].y1 && boxes[j].y0 <= boxes[i].y1) return false;
    return true;
}

// Lays `contours` (closed) through their coverage with lay(row, y, x, n, coverage).
template <typename Lay>
void layContours(const Canvas& c, const std::vector<std::vector<Point>>& contours, Lay&& lay) {
    Box b;
    for (const auto& contour : contours)
        for (const Point& p : contour) b.add(p);
    const int x0 = std::max(c.x0, int(std::floor(std::max(b.x0, -1e9)))), y0 = std::max(c.y0, int(std::floor(std::max(b.y0, -1e9))));
    const int x1 = std::min(c.x1, int(std::ceil(std::min(b.x1, 1e9)))), y1 = std::min(c.y1, int(std::ceil(std::min(b.y1, 1e9))));
    if (x0 >= x1 || y0 >= y1) return;
    raster.reset(x0, y0, x1, y1);
    for (const auto& contour : contours)
        for (std::size_t i = 0, n = contour.size(); i < n; ++i) {
            const Point a = contour[i], z = contour[(i + 1) % n];
            raster.edge(a.x, a.y, z.x, z.y);
        }
    cairo_surface_flush(c.surface);
    raster.rows([&](int y, int x, int n, const std::uint8_t* coverage) {
        auto* row = reinterpret_cast<std::uint32_t*>(c.data + std::ptrdiff_t(y + c.dy) * c.stride) + (x + c.dx);
        lay(row, y, x, n, coverage);
    });
    cairo_surface_mark_dirty_rectangle(c.surface, x0 + c.dx, y0 + c.dy, x1 - x0, y1 - y0);
}

// Lays `contours` (closed) in the colour `s` through their coverage.
void laySolidContours(const Canvas& c, const std::vector<std::vector<Point>>& contours, std::uint32_t s) {
    layContours(c, contours, [&](std::uint32_t* row, int, int, int n, const std::uint8_t* coverage) {
        laySolid(row, n, coverage, s);
    });
}

// Cairo's round pen: as many corners as keep it within the tolerance of a
// circle (an even number, at least four), at whole steps round from the
// user's x axis as the matrix turns it.
struct Pen {
    double phase, step;
    Pen(double radius, double tolerance, const cairo_matrix_t& m) : phase(std::atan2(m.yx, m.xx)) {
        int n = 4;
        if (tolerance < radius) {
            n = int(std::ceil(2 * M_PI / std::acos(1 - tolerance / radius)));
            if (n % 2) ++n;
            n = std::max(n, 4);
        }
        step = 2 * M_PI / n;
    }
    // The pen's corners strictly between the directions `from` and `from + sweep`
    // (|sweep| <= pi), about c, in the sweep's way round: what a round join or
    // cap adds between the two ends' own points.
    void fan(Point c, double d, double from, double sweep, std::vector<Point>& out) const {
        constexpr double eps = 1e-9;
        const double k = (from - phase) / step;
        if (sweep > 0) {
            for (double i = std::floor(k) + 1;; ++i) {
                const double a = phase + i * step;
                if (a >= from + sweep - eps) break;
                if (a > from + eps) out.push_back({c.x + d * std::cos(a), c.y + d * std::sin(a)});
            }
        } else {
            for (double i = std::ceil(k) - 1;; --i) {
                const double a = phase + i * step;
                if (a <= from + sweep + eps) break;
                if (a < from - eps) out.push_back({c.x + d * std::cos(a), c.y + d * std::sin(a)});
            }
        }
    }
};

// The pen's corners met going once round a convex outline, the way it
// turns: found by where each lies against the outline's normals, not by
// their angles, which took two arc tangents a corner of the outline.
class PenWalk {
public:
    PenWalk(const Pen& pen, Point start, int turn) : pen_(pen), turn_(turn) {
        const double k = (std::atan2(start.y, start.x) - pen.phase) / pen.step;
        index_ = turn > 0 ? std::floor(k) + 1 : std::ceil(k) - 1;
        load();
    }
    // The corners strictly between the directions n0 and n1 (less than half
    // round from n0, the outline's way), about c.
    void fan(Point c, double d, Point n0, Point n1, std::vector<Point>& out) {
        constexpr double eps = 1e-9;
        // Corners the outline has come to or passed are behind it.
        while (cross(n0, corner_) * turn_ <= eps && n0.x * corner_.x + n0.y * corner_.y > 0) next();
        while (cross(n0, corner_) * turn_ > eps && cross(corner_, n1) * turn_ > eps) {
            out.push_back({c.x + d * corner_.x, c.y + d * corner_.y});
            next();
        }
    }

private:
    void next() {
        index_ += turn_;
        load();
    }
    void load() {
        const double a = pen_.phase + index_ * pen_.step;
        corner_ = {std::cos(a), std::sin(a)};
    }
    const Pen& pen_;
    int turn_;
    double index_ = 0;
    Point corner_{1, 0};
};

// A straight line with round ends.
void capsule(Point a, Point b, double d, const Pen& pen, std::vector<Point>& out) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    const Point u{(b.x - a.x) / l, (b.y - a.y) / l}, n{-u.y, u.x};
    const double along = std::atan2(n.y, n.x);
    out.push_back({a.x + d * n.x, a.y + d * n.y});
    out.push_back({b.x + d * n.x, b.y + d * n.y});
    pen.fan(b, d, along, -M_PI, out);
    out.push_back({b.x - d * n.x, b.y - d * n.y});
    out.push_back({a.x - d * n.x, a.y - d * n.y});
    pen.fan(a, d, along + M_PI, -M_PI, out);
}

// The band `d` either side of a convex outline with round joins: its outer
// edge, and the inner one the other way round. False where the inner edge
// would fold over itself.
bool ring(const std::vector<Point>& p, int turn, double d, const Pen& pen, std::vector<Point>& outer,
          std::vector<Point>& inner) {
    const std::size_t n = p.size();
    std::vector<Point> normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point e = minus(p[(i + 1) % n], p[i]);
        const double l = std::hypot(e.x, e.y);
        if (!(l > 0)) return false;
        normal[i] = {turn * e.y / l, -turn * e.x / l};
    }
    PenWalk corners(pen, normal[n - 1], turn);
    for (std::size_t i = 0; i < n; ++i) {
        const Point n0 = normal[(i + n - 1) % n], n1 = normal[i], v = p[i];
        const double dot = n0.x * n1.x + n0.y * n1.y, turnHere = cross(n0, n1);
        outer.push_back({v.x + d * n0.x, v.y + d * n0.y});
        if (turnHere * turn > 0) corners.fan(v, d, n0, n1, outer);
        outer.push_back({v.x + d * n1.x, v.y + d * n1.y});
        const double k = 1 + dot;
        if (k < 0.5) return false;
        inner.push_back({v.x - d * (n0.x + n1.x) / k, v.y - d * (n0.y + n1.y) / k});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point e = minus(p[(i + 1) % n], p[i]), f = minus(inner[(i + 1) % n], inner[i]);
        if (e.x * f.x + e.y * f.y <= 0) return false;
    }
    std::reverse(inner.begin(), inner.end());
    return true;
}

}  // namespace

std::optional<Canvas> canvasOf(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
        return std::nullopt;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (sx != 1 || sy != 1 || ox != std::floor(ox) || oy != std::floor(oy)) return std::nullopt;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool plain = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1;
    Canvas c;
    if (plain) {
        const cairo_rectangle_t& r = clips->rectangles[0];
        plain = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                r.height == std::floor(r.height);
        c.x0 = int(r.x), c.y0 = int(r.y), c.x1 = int(r.x + r.width), c.y1 = int(r.y + r.height);
    }
    cairo_rectangle_list_destroy(clips);
    if (!plain) return std::nullopt;
    c.surface = target;
    cairo_surface_flush(target);
    c.data = cairo_image_surface_get_data(target);
    c.stride = cairo_image_surface_get_stride(target);
    c.dx = int(ox), c.dy = int(oy);
    c.x0 = std::max(c.x0, -c.dx), c.y0 = std::max(c.y0, -c.dy);
    c.x1 = std::min(c.x1, cairo_image_surface_get_width(target) - c.dx);
    c.y1 = std::min(c.y1, cairo_image_surface_get_height(target) - c.dy);
    if (!c.data || c.x0 >= c.x1 || c.y0 >= c.y1) return std::nullopt;
    cairo_get_matrix(cr, &c.ctm);
    // Only Cairo's own fine coverage is matched: not its coarse or aliased kinds.
    const cairo_antialias_t aa = cairo_get_antialias(cr);
    c.ownCoverage = aa == CAIRO_ANTIALIAS_DEFAULT || aa == CAIRO_ANTIALIAS_GOOD;
    c.tolerance = cairo_get_tolerance(cr);
    const cairo_matrix_t& m = c.ctm;
    const double l0 = std::hypot(m.xx, m.yx), l1 = std::hypot(m.xy, m.yy);
    if (l0 > 0 && std::abs(l0 - l1) <= 1e-9 * l0 && std::abs(m.xx * m.xy + m.yx * m.yy) <= 1e-9 * l0 * l0)
        c.lineScale = l0;
    return c;
}

namespace {
// How far the control points b and c lie from the chord a-d, squared: the
// curve strays from the chord no further.
double strayed(Point a, Point b, Point c, Point d) {
    const Point ad = minus(d, a);
    const double length2 = ad.x * ad.x + ad.y * ad.y;
    double most = 0;
    for (const Point q : {b, c}) {
        Point off = minus(q, a);
        if (length2 > 0) {
            const double u = (off.x * ad.x + off.y * ad.y) / length2;
            if (u >= 1) off = minus(q, d);
            else if (u > 0) off = {off.x - u * ad.x, off.y - u * ad.y};
        }
        most = std::max(most, off.x * off.x + off.y * off.y);
    }
    return most;
}

// The curve a-b-c-d halved until each half lies within the tolerance of its chord.
template <typename LineTo>
void flatten(Point a, Point b, Point c, Point d, double tolerance2, LineTo&& lineTo, int depth) {
    if (depth >= 20 || strayed(a, b, c, d) < tolerance2) {
        lineTo(d);
        return;
    }
    const auto half = [](Point p, Point q) { return Point{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    const Point ab = half(a, b), bc = half(b, c), cd = half(c, d), abc = half(ab, bc), bcd = half(bc, cd);
    const Point m = half(abc, bcd);
    flatten(a, ab, abc, m, tolerance2, lineTo, depth + 1);
    flatten(m, bcd, cd, d, tolerance2, lineTo, depth + 1);
}
}  // namespace

void readOutlines(cairo_t* cr, std::vector<Outline>& out) {
    out.clear();
    const double tolerance = std::max(cairo_get_tolerance(cr), 1e-3);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // The path as drawn, curves flattened here: Cairo's own flattening cost
    // more than covering the outlines did.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_restore(cr);
    const auto lineTo = [&](Point p) {
        if (out.empty()) out.push_back({});
        Outline& o = out.back();
        o.drawn = true;
        if (o.points.empty() || o.points.back().x != p.x || o.points.back().y != p.y) o.points.push_back(p);
    };
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                out.push_back({{{d[1].point.x, d[1].point.y}}, false, false});
                break;
            case CAIRO_PATH_LINE_TO:
                lineTo({d[1].point.x, d[1].point.y});
                break;
            case CAIRO_PATH_CURVE_TO: {
                const Point a = !out.empty() && !out.back().points.empty() ? out.back().points.back() : Point{0, 0};
                flatten(a, {d[1].point.x, d[1].point.y}, {d[2].point.x, d[2].point.y}, {d[3].point.x, d[3].point.y},
                        tolerance * tolerance, lineTo, 0);
                break;
            }
            case CAIRO_PATH_CLOSE_PATH:
                if (!out.empty()) out.back().closed = true;
                break;
            default:
                break;
        }
    }
    cairo_path_destroy(path);
    for (Outline& o : out) {
        // Back where it started: the last point is the first.
        if (o.points.size() > 2 && o.points.back().x == o.points.front().x && o.points.back().y == o.points.front().y) {
            o.points.pop_back();
            o.closed = true;
        }
    }
}

bool stroke(const Canvas& c, const std::vector<Outline>& path, double width, std::uint32_t rgb, double alpha) {
    if (!c.ownCoverage || !(c.lineScale > 0) || !(width > 0)) return false;
    const double d = width * c.lineScale / 2;
    const Pen pen(d, c.tolerance, c.ctm);
    std::vector<std::vector<Point>> contours;
    std::vector<int> owner;
    for (const Outline& o : path) {
        if (o.points.size() < 2) {
            if (o.drawn) return false;  // a dot, which Cairo caps
            continue;
        }
        const int k = int(owner.empty() ? 0 : owner.back() + 1);
        if (!o.closed && o.points.size() == 2) {
            contours.emplace_back();
            capsule(o.points[0], o.points[1], d, pen, contours.back());
            owner.push_back(k);
            continue;
        }
        const int turn = o.closed ? convexTurn(o.points) : 0;
        if (!turn) return false;
        std::vector<Point> outer, inner;
        if (!ring(o.points, turn, d, pen, outer, inner)) return false;
        contours.push_back(std::move(outer));
        contours.push_back(std::move(inner));
        owner.push_back(k);
        owner.push_back(k);
    }
    if (contours.empty()) return true;
    if (owner.back() > 0 && !apart(contours, owner, 0)) return false;
    laySolidContours(c, contours, solidPixel(rgb, alpha));
    return true;
}

namespace {
// A path's outlines as the raster covers them exactly as an even-odd fill
// would: each turning one way only, so that no line across it meets it more
// than twice and nothing in it is inside twice, and no two with boxes that
// meet. Pieces of fewer than three points cover nothing.
bool fillContours(const Canvas& c, const std::vector<Outline>& path, std::vector<std::vector<Point>>& contours) {
    if (!c.ownCoverage) return false;
    for (const Outline& o : path) {
        if (o.points.size() < 3) continue;
        if (!convexTurn(o.points)) return false;
        contours.push_back(o.points);
    }
    if (contours.size() < 2) return true;
    std::vector<int> owner(contours.size());
    for (std::size_t i = 0; i < owner.size(); ++i) owner[i] = int(i);
    return apart(contours, owner, 0);
}
}  // namespace

bool fill(const Canvas& c, const std::vector<Outline>& path, std::uint32_t rgb, double alpha) {
    std::vector<std::vector<Point>> contours;
    if (!fillContours(c, path, contours)) return false;
    if (!contours.empty()) laySolidContours(c, contours, solidPixel(rgb, alpha));
    return true;
}

bool fillGradient(const Canvas& c, const std::vector<Outline>& path, const GradientFill& g) {
    std::vector<std::vector<Point>> contours;
    if (!fillContours(c, path, contours)) return false;
    const GradientRows colours(g, c.ctm);
    if (!colours.ok()) return false;
    if (!contours.empty())
        layContours(c, contours, [&](std::uint32_t* row, int y, int x, int n, const std::uint8_t* coverage) {
            colours.lay(row, y, x, n, coverage);
        });
    return true;
}

bool compositeGradient(const Canvas& c, const GradientFill& g, cairo_surface_t* mask, int left, int top) {
    const GradientRows colours(g, c.ctm);
    if (!colours.ok()) return false;
    cairo_surface_flush(c.surface);
    cairo_surface_flush(mask);
    const unsigned char* m = cairo_image_surface_get_data(mask);
    const int maskStride = cairo_image_surface_get_stride(mask);
    const int mw = cairo_image_surface_get_width(mask), mh = cairo_image_surface_get_height(mask);
    const int i0 = std::max(0, c.x0 - left), i1 = std::min(mw, c.x1 - left);
    const int j0 = std::max(0, c.y0 - top), j1 = std::min(mh, c.y1 - top);
    for (int j = j0; j < j1; ++j) {
        const std::uint8_t* mrow = m + std::ptrdiff_t(j) * maskStride;
        // Only the stretch of the row the mask covers, found eight bytes at a time.
        int lo = i0, hi = i1;
        const auto clear8 = [&](int at) {
            std::uint64_t eight;
            std::memcpy(&eight, mrow + at, 8);
            return eight == 0;
        };
        while (lo + 8 <= hi && clear8(lo)) lo += 8;
        while (lo < hi && !mrow[lo]) ++lo;
        while (hi - 8 >= lo && clear8(hi - 8)) hi -= 8;
        while (hi > lo && !mrow[hi - 1]) --hi;
        if (lo >= hi) continue;
        auto* drow = reinterpret_cast<std::uint32_t*>(c.data + std::ptrdiff_t(top + j + c.dy) * c.stride) + left + c.dx;
        colours.lay(drow + lo, top + j, left + lo, hi - lo, mrow + lo);
    }
    cairo_surface_mark_dirty(c.surface);
    return true;
}

}  // namespace GraphicsPainter

void GraphicsPainter::endFrame() { raster.trim(); }
