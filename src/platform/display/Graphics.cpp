/*
 * Records vector drawing calls as a list of commands and works out the rest from that list:
 * bounds, hash, picture and whether a point hits it. Each change takes a new version number, which
 * outdates the cached bounds and hash. Painting and hit testing share one walk over the commands,
 * which builds a Cairo path and settles it whenever the fill or line style changes and once more
 * at the end. Painting tries the GraphicsPainter routines first and leaves to Cairo what they
 * decline.
 */
#include "platform/display/Graphics.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/display/ContentHash.hpp"
#include "platform/render/raster/GraphicsPainter.hpp"
#include "platform/render/raster/RasterChoice.hpp"

namespace {
// One counter serves all Graphics objects, so two drawings changed separately never share a
// version. The first number is 1, which leaves 0 to a drawing never changed.
std::uint64_t nextGraphicsVersion() {
    static std::uint64_t v = 0;
    return ++v;
}

void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// The corner radii are half the ellipse size, held to half the rectangle: ew = 30 gives 15 on a
// width of 100 but 10 on a width of 20. Without a radius either way the path is a plain rectangle.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    // Draws a quarter of a unit circle, stretched to rx by ry. cairo_arc joins it to the current
    // point with a straight line, so the four calls in this order also make the sides. The path
    // outlives cairo_restore, which takes back the matrix.
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr);
    };
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // A scale of 0 would put the Cairo context into an error state, after which it draws nothing
    // more.
    if (w == 0 || h == 0) return;
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Fills the current path with `pattern` (the path stays). Pixman composites
// a gradient at a fixed cost per call, and a fill makes a call per row; so
// the path's coverage is drawn first into a mask of its own, and the pattern
// goes through the mask in one call.
void fillThroughMask(cairo_t* cr, cairo_pattern_t* pattern, const GradientFill& gradient,
                     const GraphicsPainter::Canvas* canvas) {
    cairo_surface_t* target = cairo_get_target(cr);
    // Other targets have no pixel size here to bound a mask with, so they are filled directly.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_set_source(cr, pattern);
        cairo_fill_preserve(cr);
        return;
    }
    // Where the fill can land, in device pixels.
    double bx0 = 0, by0 = 0, bx1 = cairo_image_surface_get_width(target), by1 = cairo_image_surface_get_height(target);
    // Takes a box in user space, finds the device box around its four corners and cuts the landing
    // area down to it.
    const auto narrow = [&](double x0, double y0, double x1, double y1) {
        double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
        for (double x : {x0, x1})
            for (double y : {y0, y1}) {
                double dx = x, dy = y;
                cairo_user_to_device(cr, &dx, &dy);
                lx = std::min(lx, dx);
                ly = std::min(ly, dy);
                hx = std::max(hx, dx);
                hy = std::max(hy, dy);
            }
        bx0 = std::max(bx0, lx);
        by0 = std::max(by0, ly);
        bx1 = std::min(bx1, hx);
        by1 = std::min(by1, hy);
    };
    double x0, y0, x1, y1;
    // The path's own box holds the fill's and is had without scanning the
    // path as the fill's exact box would be; the mask's spare pixels stay clear.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    narrow(x0, y0, x1, y1);
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    narrow(x0, y0, x1, y1);
    // A pixel is added on each side: edges at 10.3 and 20.6 give left = 9 and w = 22 - 9 = 13,
    // which is pixels 9 to 21.
    const int left = int(std::floor(bx0)) - 1, top = int(std::floor(by0)) - 1;
    const int w = int(std::ceil(bx1)) + 1 - left, h = int(std::ceil(by1)) + 1 - top;
    if (!(bx1 > bx0 && by1 > by0) || w <= 0 || h <= 0) return;

    // The path in device space, moved by whole pixels: the mask's coverage
    // is exactly what the fill's would be.
    cairo_save(cr);
    // cairo_copy_path gives coordinates in the current user space, so under the identity matrix
    // they come out in device pixels.
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_restore(cr);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    // A new context starts with Cairo's defaults; without the caller's settings, above all the
    // fill rule, the mask could cover a different area.
    cairo_set_antialias(mc, cairo_get_antialias(cr));
    cairo_set_tolerance(mc, cairo_get_tolerance(cr));
    cairo_set_fill_rule(mc, cairo_get_fill_rule(cr));
    cairo_translate(mc, -left, -top);
    cairo_append_path(mc, path);
    cairo_set_source_rgb(mc, 1, 1, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    cairo_path_destroy(path);

    if (!(canvas && GraphicsPainter::compositeGradient(*canvas, gradient, mask, left, top))) {
        cairo_save(cr);
        // The pattern must be set before the matrix is reset: Cairo ties a source to the user
        // space in force when it is set, while the mask is placed in device pixels.
        cairo_set_source(cr, pattern);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, mask, left, top);
        cairo_restore(cr);
    }
    cairo_surface_destroy(mask);
}

// Extremes of a Bezier coordinate on [0, 1].
void quadExtremes(double p0, double p1, double p2, std::vector<double>& ts) {
    // The derivative is zero at t = (p0 - p1) / (p0 - 2 p1 + p2): 0, 10, 0 gives -10 / -20 = 0.5.
    // A t at or beyond the ends is dropped, as bounds adds the end points itself.
    double den = p0 - 2 * p1 + p2;
    if (den != 0) {
        double t = (p0 - p1) / den;
        if (t > 0 && t < 1) ts.push_back(t);
    }
}
void cubicExtremes(double p0, double p1, double p2, double p3, std::vector<double>& ts) {
    // The coefficients of a third of the derivative, a t^2 + b t + c. Where a is all but zero the
    // equation is solved as a linear one, since the quadratic formula would divide by it.
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    if (std::abs(a) < 1e-12) {
        if (b != 0) {
            double t = -c / b;
            if (t > 0 && t < 1) ts.push_back(t);
        }
        return;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    double s = std::sqrt(disc);
    for (double t : {(-b + s) / (2 * a), (-b - s) / (2 * a)})
        if (t > 0 && t < 1) ts.push_back(t);
}
}  // namespace

Graphics::Command Graphics::make(Op op, std::initializer_list<double> values) {
    Command c;
    c.op = op;
    int i = 0;
    for (double v : values) c.v[i++] = v;
    return c;
}

void Graphics::push(Command c) {
    commands_.push_back(std::move(c));
    version_ = nextGraphicsVersion();
}

void Graphics::clear() {
    commands_.clear();
    version_ = nextGraphicsVersion();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    Command c = make(Op::Fill, {});
    c.color = rgb;
    c.alpha = alpha;
    push(c);
}
void Graphics::beginGradientFill(const GradientFill& gradient) {
    Command c = make(Op::Gradient, {});
    // The gradient is copied, so later changes to the caller's own do not reach the drawing;
    // copies of the command share this one.
    c.gradient = std::make_shared<GradientFill>(gradient);
    push(c);
}
void Graphics::endFill() { push(make(Op::EndFill, {})); }
void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    Command c = make(Op::Line, {thickness});
    c.color = rgb;
    c.alpha = alpha;
    push(c);
}
void Graphics::moveTo(double x, double y) { push(make(Op::Move, {x, y})); }
void Graphics::lineTo(double x, double y) { push(make(Op::LineTo, {x, y})); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { push(make(Op::Curve, {cx, cy, ax, ay})); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    push(make(Op::Cubic, {c1x, c1y, c2x, c2y, ax, ay}));
}
void Graphics::drawRect(double x, double y, double w, double h) { push(make(Op::Rect, {x, y, w, h})); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // A negative eh makes the corners equally round both ways: ew = 20 alone is stored as 20, 20.
    push(make(Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}));
}
void Graphics::drawCircle(double x, double y, double r) { push(make(Op::Circle, {x, y, r})); }
void Graphics::drawEllipse(double x, double y, double w, double h) { push(make(Op::Ellipse, {x, y, w, h})); }
// Follows the same commands as replay, but gathers boxes in place of a Cairo path. The result is
// kept until the version changes.
Rectangle Graphics::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    BoundsBuilder all, path;
    bool filling = false;
    double lineWidth = 0;
    double px = 0, py = 0;
    // Settles the path gathered so far under the fill and line in force, so it must run before
    // either changes. A line adds half its width on each side: a path from 0 to 100 with width 4
    // reaches from -2 to 102. With neither fill nor line the path adds nothing.
    auto flush = [&]() {
        if (!path.empty) {
            if (filling) all.add(path);
            if (lineWidth > 0) {
                double h = lineWidth / 2;
                all.add(path.l - h, path.t - h);
                all.add(path.r + h, path.b + h);
            }
        }
        path = {};
    };
    for (auto& c : commands_) {
        const double* v = c.v;
        switch (c.op) {
            case Op::Fill:
            case Op::Gradient:
                flush();
                filling = true;
                break;
            case Op::EndFill:
                flush();
                filling = false;
                break;
            case Op::Line:
                flush();
                lineWidth = v[0] > 0 ? v[0] : 0;
                break;
            case Op::Move:
                px = v[0]; py = v[1];
                break;
            case Op::LineTo:
                path.add(px, py);
                path.add(v[0], v[1]);
                px = v[0]; py = v[1];
                break;
            case Op::Curve: {
                path.add(px, py);
                path.add(v[2], v[3]);
                std::vector<double> ts;
                quadExtremes(px, v[0], v[2], ts);
                quadExtremes(py, v[1], v[3], ts);
                // The control point may lie outside the curve, so the box takes in the ends and
                // the points where x or y turns, not the control point itself.
                for (double t : ts) {
                    double u = 1 - t;
                    path.add(u * u * px + 2 * u * t * v[0] + t * t * v[2], u * u * py + 2 * u * t * v[1] + t * t * v[3]);
                }
                px = v[2]; py = v[3];
                break;
            }
            case Op::Cubic: {
                path.add(px, py);
                path.add(v[4], v[5]);
                std::vector<double> ts;
                cubicExtremes(px, v[0], v[2], v[4], ts);
                cubicExtremes(py, v[1], v[3], v[5], ts);
                for (double t : ts) {
                    double u = 1 - t;
                    auto f = [&](double p0, double p1, double p2, double p3) {
                        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
                    };
                    path.add(f(px, v[0], v[2], v[4]), f(py, v[1], v[3], v[5]));
                }
                px = v[4]; py = v[5];
                break;
            }
            case Op::Rect:
            case Op::RoundRect:
            case Op::Ellipse:
                path.add(v[0], v[1]);
                path.add(v[0] + v[2], v[1] + v[3]);
                break;
            case Op::Circle:
                path.add(v[0] - v[2], v[1] - v[2]);
                path.add(v[0] + v[2], v[1] + v[2]);
                break;
        }
    }
    flush();
    bounds_ = all.rect();
    boundsVersion_ = version_;
    return bounds_;
}

std::uint64_t Graphics::contentHash() const {
    if (hashVersion_ == version_) return hash_;
    ContentHash h(0x47524150ull);
    for (const Command& c : commands_) {
        h.add(std::uint64_t(c.op)).add(std::uint64_t(c.color)).add(c.alpha);
        for (double v : c.v) h.add(v);
        if (const GradientFill* g = c.gradient.get()) {
            h.add(std::uint64_t(g->radial)).add(g->x0).add(g->y0).add(g->x1).add(g->y1).add(g->radius);
            // The counts mark where each list ends; otherwise alphas {1, 0.5} without ratios would
            // feed the same values as alphas {1} with ratios {0.5}.
            h.add(std::uint64_t(g->colors.size()));
            for (std::uint32_t rgb : g->colors) h.add(std::uint64_t(rgb));
            h.add(std::uint64_t(g->alphas.size()));
            for (double a : g->alphas) h.add(a);
            h.add(std::uint64_t(g->ratios.size()));
            for (double r : g->ratios) h.add(r);
        }
    }
    hash_ = h.value();
    hashVersion_ = version_;
    return hash_;
}

// Walks the commands to paint them, or to test the point (hx, hy). *hit is only ever set to true,
// so the caller clears it first. The fill rule, line settings and source of cr are left changed,
// which is why paint saves and restores around it.
void Graphics::replay(cairo_t* cr, bool paintIt, double hx, double hy, bool* hit) const {
    const Command* fill = nullptr;
    double lineWidth = 0;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
    bool havePath = false;
    cairo_new_path(cr);
    // Where the game can lay fills and lines itself: looked up once, when
    // the first of them is painted; nowhere when Cairo is to draw alone.
    std::optional<GraphicsPainter::Canvas> canvas;
    bool canvasRead = false;
    const auto canvasNow = [&]() -> const GraphicsPainter::Canvas* {
        if (!canvasRead && RasterChoice::of(cr) == RasterChoice::Kind::Own) canvas = GraphicsPainter::canvasOf(cr);
        canvasRead = true;
        return canvas ? &*canvas : nullptr;
    };
    // The path flattened for the fill and the lines, once a path.
    std::vector<GraphicsPainter::Outline> outlines;
    bool outlinesRead = false;
    const auto path = [&]() -> const std::vector<GraphicsPainter::Outline>& {
        if (!outlinesRead) GraphicsPainter::readOutlines(cr, outlines);
        outlinesRead = true;
        return outlines;
    };
    // Settles the path under the current style: the fill first, then the line, which so lies over
    // the fill's edge. The Cairo calls preserve the path because both steps need it.
    auto flush = [&]() {
        if (havePath) {
            // Shapes overlapping within one fill cut each other out: a circle inside a rectangle
            // leaves a hole, for painting and hit testing alike.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (fill) {
                if (hit && cairo_in_fill(cr, hx, hy)) *hit = true;
                if (paintIt) {
                    const GraphicsPainter::Canvas* c = canvasNow();
                    if (fill->op == Op::Fill) {
                        if (!(c && GraphicsPainter::fill(*c, path(), fill->color, fill->alpha))) {
                            setRgb(cr, fill->color, fill->alpha);
                            cairo_fill_preserve(cr);
                        }
                    } else if (!(c && GraphicsPainter::fillGradient(*c, path(), *fill->gradient))) {
                        const GradientFill& g = *fill->gradient;
                        cairo_pattern_t* p = g.radial ? cairo_pattern_create_radial(g.x0, g.y0, 0, g.x0, g.y0, g.radius)
                                                      : cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
                        for (std::size_t i = 0; i < g.colors.size(); ++i) {
                            std::uint32_t rgb = g.colors[i];
                            double a = i < g.alphas.size() ? g.alphas[i] : 1;
                            // Colours without a ratio are spread evenly: three get 0, 0.5 and 1.
                            // The max keeps a single colour from dividing by zero.
                            double r = i < g.ratios.size() ? g.ratios[i] : double(i) / std::max<std::size_t>(1, g.colors.size() - 1);
                            cairo_pattern_add_color_stop_rgba(p, r, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                                              (rgb & 0xFF) / 255.0, a);
                        }
                        fillThroughMask(cr, p, g, c);
                        cairo_pattern_destroy(p);
                    }
                }
            }
            if (lineWidth > 0) {
                cairo_set_line_width(cr, lineWidth);
                // Joins and caps must be set before cairo_in_stroke too, as they shape the area it
                // tests.
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                if (hit && cairo_in_stroke(cr, hx, hy)) *hit = true;
                const GraphicsPainter::Canvas* c = paintIt ? canvasNow() : nullptr;
                if (paintIt && !(c && GraphicsPainter::stroke(*c, path(), lineWidth, lineColor, lineAlpha))) {
                    setRgb(cr, lineColor, lineAlpha);
                    cairo_stroke_preserve(cr);
                }
            }
        }
        cairo_new_path(cr);
        havePath = false;
        // The outlines belong to the path just dropped and must be read again for the next one.
        outlinesRead = false;
    };
    for (auto& c : commands_) {
        const double* v = c.v;
        switch (c.op) {
            case Op::Fill:
            case Op::Gradient:
                flush();
                fill = &c;
                break;
            case Op::EndFill:
                flush();
                fill = nullptr;
                break;
            case Op::Line:
                flush();
                lineWidth = v[0];
                lineColor = c.color;
                lineAlpha = c.alpha;
                break;
            case Op::Move:
                cairo_move_to(cr, v[0], v[1]);
                break;
            case Op::LineTo:
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, v[0], v[1]);
                havePath = true;
                break;
            case Op::Curve: {
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
                double x0, y0;
                cairo_get_current_point(cr, &x0, &y0);
                // Cairo has just cubic curves. The same curve comes from control points two thirds
                // of the way from each end to the quadratic one: for 0, 30, 60 they are 20 and 40.
                cairo_curve_to(cr, x0 + 2.0 / 3 * (v[0] - x0), y0 + 2.0 / 3 * (v[1] - y0), v[2] + 2.0 / 3 * (v[0] - v[2]),
                               v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
                havePath = true;
                break;
            }
            case Op::Cubic:
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
                havePath = true;
                break;
            case Op::Rect:
                cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
                havePath = true;
                break;
            case Op::RoundRect:
                roundRectPath(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
                havePath = true;
                break;
            case Op::Circle:
                ellipsePath(cr, v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]);
                havePath = true;
                break;
            case Op::Ellipse:
                ellipsePath(cr, v[0], v[1], v[2], v[3]);
                havePath = true;
                break;
        }
    }
    // Settles a last path that no endFill or style change followed.
    flush();
}

void Graphics::paint(cairo_t* cr) const {
    if (commands_.empty()) return;
    cairo_save(cr);
    replay(cr, true, 0, 0, nullptr);
    cairo_restore(cr);
}

bool Graphics::hitTest(double x, double y) const {
    // The cached bounds turn away points outside before the costlier walk. For a rectangle from 0
    // to 10, x = 10 fails containsPoint but passes the second check, and replay decides.
    if (commands_.empty() || !bounds().containsPoint(x, y)) {
        // Points on the right or bottom edge still hit the shape.
        Rectangle b = bounds();
        if (commands_.empty() || x < b.x || y < b.y || x > b.right() || y > b.bottom()) return false;
    }
    // One pixel is enough, as cairo_in_fill and cairo_in_stroke look at the path and not at the
    // surface's size. It is made once and kept for later calls.
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    bool hit = false;
    // Alpha is not looked at: a fill of alpha 0 still takes hits.
    replay(cr, false, x, y, &hit);
    cairo_destroy(cr);
    return hit;
}
