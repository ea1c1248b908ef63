#include "platform/display/GraphicsPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Graphics.hpp"

namespace GraphicsPainter {
namespace {

// A gradient's colours as pixman's gradient walker works them out (straight
// colours interpolated in float, then premultiplied), tabled finely enough
// that neighbouring entries differ by less than a level per channel.
class GradientTable {
public:
    GradientTable(const GradientFill& g, double pixels) {
        const std::size_t n = g.colors.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t rgb = g.colors[i];
            const double a = i < g.alphas.size() ? g.alphas[i] : 1;
            const double r = i < g.ratios.size() ? g.ratios[i] : double(i) / std::max<std::size_t>(1, n - 1);
            // Cairo hands pixman 16-bit channels and 16.16 offsets.
            const auto channel = [](double v) { return float(int(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5)) * (1.0f / 257.0f); };
            stops_.push_back({float(int(std::clamp(r, 0.0, 1.0) * 65536.0 + 0.5)) * (1.0f / 65536.0f), channel(a),
                              channel(((rgb >> 16) & 0xFF) / 255.0), channel(((rgb >> 8) & 0xFF) / 255.0),
                              channel((rgb & 0xFF) / 255.0)});
        }
        std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.x < b.x; });
        const int size = pixels * 2 > 256 ? int(std::min(pixels * 2, 4096.0)) : 256;  // NaN gives the least
        table_.resize(std::size_t(size));
        for (int i = 0; i < size; ++i) table_[std::size_t(i)] = at(float(i) / float(size - 1));
        last_ = float(size - 1);
    }
    bool empty() const { return stops_.empty(); }
    std::uint32_t operator()(double t) const {
        // A place that is no number (a gradient of no size) takes the first colour.
        const float k = float(t > 0 ? std::min(t, 1.0) : 0.0) * last_ + 0.5f;
        return table_[std::size_t(k)];
    }

private:
    struct Stop {
        float x, a, r, g, b;
    };
    std::uint32_t at(float t) const {
        if (stops_.empty()) return 0;
        // Beyond the end stops the colour is padded.
        std::size_t i = 0;
        while (i < stops_.size() && stops_[i].x <= t) ++i;
        const Stop& l = stops_[i == 0 ? 0 : i - 1];
        const Stop& r = stops_[i == stops_.size() ? i - 1 : i];
        float a, cr, cg, cb;
        if (i == 0 || i == stops_.size() || r.x - l.x <= 0) {
            a = (l.a + r.a) / 2;
            cr = a * ((l.r + r.r) / 510.0f);
            cg = a * ((l.g + r.g) / 510.0f);
            cb = a * ((l.b + r.b) / 510.0f);
        } else {
            const float w = 1.0f / (r.x - l.x);
            a = (r.a - l.a) * w * t + (l.a * r.x - r.a * l.x) * w;
            const auto mix = [&](float lc, float rc) {
                return a * ((rc - lc) * w * (1.0f / 255.0f) * t + (lc * r.x - rc * l.x) * w * (1.0f / 255.0f));
            };
            cr = mix(l.r, r.r);
            cg = mix(l.g, r.g);
            cb = mix(l.b, r.b);
        }
        const auto byte = [](float v) { return std::uint32_t(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
        return byte(a) << 24 | byte(cr) << 16 | byte(cg) << 8 | byte(cb);
    }
    std::vector<Stop> stops_;
    std::vector<std::uint32_t> table_;
    float last_ = 0;
};

// x * a / 255 on each byte, rounded as pixman rounds.
inline std::uint32_t timesByte(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0xFF00FF) * a + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t ag = ((x >> 8) & 0xFF00FF) * a + 0x800080;
    ag = (ag + ((ag >> 8) & 0xFF00FF)) & 0xFF00FF00;
    return rb | ag;
}

// Byte-wise sum, each byte held at 255.
inline std::uint32_t addSaturated(std::uint32_t x, std::uint32_t y) {
    std::uint32_t rb = (x & 0xFF00FF) + (y & 0xFF00FF);
    rb |= 0x1000100 - ((rb >> 8) & 0x10001);
    std::uint32_t ag = ((x >> 8) & 0xFF00FF) + ((y >> 8) & 0xFF00FF);
    ag |= 0x1000100 - ((ag >> 8) & 0x10001);
    return (rb & 0xFF00FF) | ((ag & 0xFF00FF) << 8);
}


// A source pixel laid OVER a target one through `coverage`, as pixman does.
inline void over(std::uint32_t& d, std::uint32_t s, std::uint32_t coverage) {
    if (coverage != 255) s = timesByte(s, coverage);
    const std::uint32_t alpha = s >> 24;
    if (alpha == 255) d = s;
    else if (s) d = addSaturated(timesByte(d, 255 - alpha), s);
}

// A colour as Cairo hands it to pixman: premultiplied in 16 bits a channel,
// of which pixman keeps the upper byte.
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
        // Pixel centres in the gradient's space, stepped along the row.
        const double px = x + 0.5, py = y + 0.5;
        double ux = inv_.xx * px + inv_.xy * py + inv_.x0 - g_.x0, uy = inv_.yx * px + inv_.yy * py + inv_.y0 - g_.y0;
        if (g_.radial) {
            for (int i = 0; i < n; ++i, ux += inv_.xx, uy += inv_.yx)
                if (const std::uint32_t c = coverage[i])
                    over(out[i], colours_(g_.radius > 0 ? std::sqrt(ux * ux + uy * uy) * k_ : 1), c);
        } else {
            double t = (ux * gx_ + uy * gy_) * k_;
            const double step = (inv_.xx * gx_ + inv_.yx * gy_) * k_;
            for (int i = 0; i < n; ++i, t += step)
                if (const std::uint32_t c = coverage[i]) over(out[i], colours_(t), c);
        }
    }

private:
    static double extent(const GradientFill& g, const cairo_matrix_t& m) {
        const double stretch = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
        return (g.radial ? g.radius : std::hypot(g.x1 - g.x0, g.y1 - g.y0)) * stretch;
    }
    const GradientFill& g_;
    cairo_matrix_t inv_;
    GradientTable colours_;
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
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            Box a = boxes[i];
            a.x0 -= grow, a.y0 -= grow, a.x1 += grow, a.y1 += grow;
            if (a.meets(boxes[j])) return false;
        }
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
    for (std::size_t i = 0; i < n; ++i) {
        const Point n0 = normal[(i + n - 1) % n], n1 = normal[i], v = p[i];
        const double dot = n0.x * n1.x + n0.y * n1.y, turnHere = cross(n0, n1);
        outer.push_back({v.x + d * n0.x, v.y + d * n0.y});
        if (turnHere * turn > 0) pen.fan(v, d, std::atan2(n0.y, n0.x), std::atan2(turnHere, dot), outer);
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

void readOutlines(cairo_t* cr, std::vector<Outline>& out) {
    out.clear();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_restore(cr);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                out.push_back({{{d[1].point.x, d[1].point.y}}, false, false});
                break;
            case CAIRO_PATH_LINE_TO: {
                if (out.empty()) out.push_back({});
                Outline& o = out.back();
                o.drawn = true;
                const Point p{d[1].point.x, d[1].point.y};
                if (o.points.empty() || o.points.back().x != p.x || o.points.back().y != p.y) o.points.push_back(p);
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
    const std::uint32_t s = solidPixel(rgb, alpha);
    layContours(c, contours, [&](std::uint32_t* row, int, int, int n, const std::uint8_t* coverage) {
        for (int i = 0; i < n; ++i)
            if (coverage[i]) over(row[i], s, coverage[i]);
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
