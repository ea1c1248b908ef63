#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <tuple>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/raster/RasterChoice.hpp"

namespace {
TEST(BitmapData, StartsAsGivenAndComparesPixelForPixel) {
    BitmapData a(4, 3), b(4, 3), wide(5, 3), tall(4, 4);
    EXPECT_EQ(a.getPixel32(2, 2), 0u);
    EXPECT_EQ(a.compare(b), 0);
    EXPECT_EQ(a.compare(wide), -3);
    EXPECT_EQ(a.compare(tall), -4);
    b.setPixel32(3, 2, 0x01000000);  // differs in alpha alone
    EXPECT_EQ(a.compare(b), 1);
    BitmapData opaque(2, 2, false, 0x123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapData, ScrollsOntoItselfDisplaced) {
    BitmapData bmp(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) bmp.setPixel32(x, y, 0xFF000000u | std::uint32_t(y * 4 + x));
    bmp.scroll(1, 2);
    // Moved pixels come from (x - 1, y - 2); the uncovered ones keep their old values.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint32_t expected = (x >= 1 && y >= 2) ? std::uint32_t((y - 2) * 4 + (x - 1)) : std::uint32_t(y * 4 + x);
            EXPECT_EQ(bmp.getPixel32(x, y) & 0xFFFFFF, expected) << x << "," << y;
        }
    bmp.scroll(-1, -2);
    EXPECT_EQ(bmp.getPixel32(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(bmp.getPixel32(2, 1) & 0xFFFFFF, 6u);
}

TEST(BitmapData, CopyPixelsClipsAtTheEdges) {
    BitmapData src(3, 3, true, 0xFF00FF00), dst(4, 4);
    dst.copyPixels(src, src.rect(), {2, 2});
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0u);
    dst.copyPixels(src, src.rect(), {-2, -2});
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0u);
}

TEST(BitmapData, ColourMatrixFilterKeepsColourAndScalesAlpha) {
    BitmapData bmp(2, 1);
    bmp.setPixel32(0, 0, 0xC8102030);
    bmp.setPixel32(1, 0, 0x00000000);
    ColorMatrixFilter fade;
    fade.matrix[18] = 0.85;  // alpha row: a * 0.85
    bmp.applyFilter(bmp, bmp.rect(), {0, 0}, fade);
    EXPECT_EQ(bmp.getPixel32(0, 0), 0xAA102030u);  // 200 * 0.85 = 170
    EXPECT_EQ(bmp.getPixel32(1, 0), 0u);
}

TEST(BitmapData, ColourMatrixFilterOntoItselfDisplacedMovesTheFilteredRectangle) {
    BitmapData bmp(4, 1);
    bmp.setPixel32(0, 0, 0xFF102030);
    bmp.setPixel32(1, 0, 0xFF405060);
    ColorMatrixFilter swap;  // red and blue change places
    swap.matrix = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    bmp.applyFilter(bmp, Rectangle{0, 0, 2, 1}, {1, 0}, swap);
    EXPECT_EQ(bmp.getPixel32(0, 0), 0xFF102030u);  // outside the destination: untouched
    EXPECT_EQ(bmp.getPixel32(1, 0), 0xFF302010u);  // overlapping areas read the old pixels
    EXPECT_EQ(bmp.getPixel32(2, 0), 0xFF605040u);
    EXPECT_EQ(bmp.getPixel32(3, 0), 0u);
}

TEST(BitmapData, DrawsAnObjectThroughAMatrixWithStraightAlpha) {
    Shape s;
    s.graphics().beginFill(0xFF8000, 0.5);
    s.graphics().drawRect(0, 0, 2, 2);
    s.setX(100);  // the source's own position does not count
    BitmapData bmp(6, 6);
    Matrix m;
    m.scale(2, 2);
    m.translate(1, 1);
    bmp.draw(s, m, true, StageQuality::HIGH);
    EXPECT_EQ(bmp.getPixel32(0, 0), 0u);
    std::uint32_t p = bmp.getPixel32(3, 3);
    EXPECT_NEAR(int(p >> 24), 128, 1);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 255, 2);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(p & 0xFF, 0u);
    EXPECT_EQ(bmp.getPixel32(5, 5), 0u);
}

TEST(BitmapData, DrawingAContainerIncludesVisibleChildrenWithTheirColour) {
    Sprite holder;
    Shape red, hidden;
    red.graphics().beginFill(0xFF0000);
    red.graphics().drawRect(0, 0, 2, 2);
    ColorTransform blue;
    blue.setColor(0x0000FF);
    red.setColorTransform(blue);
    red.setX(2);
    hidden.graphics().beginFill(0x00FF00);
    hidden.graphics().drawRect(0, 0, 2, 2);
    hidden.setVisible(false);
    holder.addChild(&red);
    holder.addChild(&hidden);
    BitmapData bmp(4, 2);
    bmp.draw(holder);
    EXPECT_EQ(bmp.getPixel32(3, 1), 0xFF0000FFu);
    EXPECT_EQ(bmp.getPixel32(0, 0), 0u);
}

// The conversions between straight and premultiplied alpha round as plain
// integer division would, for every channel value at every alpha.
TEST(BitmapData, AlphaConversionsRoundLikeDivisionForEveryValue) {
    for (std::uint32_t a = 0; a < 256; ++a) {
        std::vector<std::uint32_t> straight(256), premultiplied(256);
        for (std::uint32_t c = 0; c < 256; ++c) straight[c] = premultiplied[c] = a << 24 | c << 16 | c << 8 | c;
        premultiply(straight.data(), straight.size());
        unpremultiply(premultiplied.data(), premultiplied.size());
        for (std::uint32_t c = 0; c < 256; ++c) {
            std::uint32_t times = a == 0 ? 0 : a == 255 ? c : (c * a + 127) / 255;
            std::uint32_t over = a == 0 ? 0 : a == 255 ? c : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            std::uint32_t alpha = a == 0 ? 0 : a << 24;
            ASSERT_EQ(straight[c], alpha | times << 16 | times << 8 | times) << "c " << c << " a " << a;
            ASSERT_EQ(premultiplied[c], alpha | over << 16 | over << 8 | over) << "c " << c << " a " << a;
        }
    }
}
// Each channel converts on its own, whatever its neighbours hold, and runs of
// any length convert to their last pixel and not one past it: pictures'
// rows are converted a piece at a time.
TEST(BitmapData, AlphaConversionsTakeEachChannelAloneToTheEndOfTheRun) {
    const auto times = [](std::uint32_t c, std::uint32_t a) { return (c * a + 127) / 255; };
    const auto over = [](std::uint32_t c, std::uint32_t a) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    const auto expected = [](std::uint32_t v, auto&& channel) {
        const std::uint32_t a = v >> 24;
        if (a == 0) return 0u;
        if (a == 255) return v;
        return a << 24 | channel((v >> 16) & 0xFF, a) << 16 | channel((v >> 8) & 0xFF, a) << 8 | channel(v & 0xFF, a);
    };
    // Alphas that are clear, opaque and in between, mixed within every group of eight.
    const std::uint32_t alphas[] = {0, 255, 1, 128, 254, 255, 0, 77, 255, 255, 3, 200};
    const std::uint32_t guard = 0x80A0B0C0;
    for (std::size_t n = 1; n <= 27; ++n) {
        std::vector<std::uint32_t> straight(n + 1), premultiplied(n + 1);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t a = alphas[(i * 5 + n) % std::size(alphas)];
            const std::uint32_t r = (i * 37 + n) & 0xFF, g = (i * 91 + 13) & 0xFF, b = (255 - i * 53) & 0xFF;
            straight[i] = premultiplied[i] = a << 24 | r << 16 | g << 8 | b;
        }
        straight[n] = premultiplied[n] = guard;
        const std::vector<std::uint32_t> before = straight;
        premultiply(straight.data(), n);
        unpremultiply(premultiplied.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(straight[i], expected(before[i], times)) << "premultiplied, " << i << " of " << n;
            ASSERT_EQ(premultiplied[i], expected(before[i], over)) << "unpremultiplied, " << i << " of " << n;
        }
        EXPECT_EQ(straight[n], guard) << n;
        EXPECT_EQ(premultiplied[n], guard) << n;
    }
}

// Whether this run draws with the game's raster; with LOFTWHACK_RASTER=cairo
// (ctest's CairoOnlyPictures) every drawing is Cairo's alone, and the
// tolerances that the game's exact coverage needs at the edges give way to
// Cairo's own.
bool ownRaster() { return RasterChoice::ofProcess() == RasterChoice::Kind::Own; }

// A shape drawn by the game, and the same drawing straight into Cairo, each
// over a picture of `ground` under `m`: both premultiplied, pixel for pixel.
struct TwoPictures {
    std::vector<std::uint32_t> got, expected;
};
TwoPictures drawnBothWays(const Shape& s, const Matrix& m, int w, int h, std::uint32_t ground,
                          const std::function<void(cairo_t*)>& cairoDrawing) {
    BitmapData picture(w, h, true, ground);
    picture.draw(s, m, true, StageQuality::HIGH);
    TwoPictures both;
    both.got.assign(picture.pixels(), picture.pixels() + std::size_t(w) * h);
    premultiply(both.got.data(), both.got.size());

    both.expected.assign(std::size_t(w) * h, ground);
    premultiply(both.expected.data(), both.expected.size());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(both.expected.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairoDrawing(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return both;
}

using Outline = std::vector<std::pair<double, double>>;

// Whether (x, y) is inside an odd number of the outlines.
bool insideEvenOdd(const std::vector<Outline>& shape, double x, double y) {
    bool in = false;
    for (const Outline& o : shape)
        for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            const auto [xi, yi] = o[i];
            const auto [xj, yj] = o[j];
            if ((yi > y) != (yj > y) && x < xj + (y - yj) * (xi - xj) / (yi - yj)) in = !in;
        }
    return in;
}

std::vector<Outline> transformed(const std::vector<Outline>& shape, const Matrix& m) {
    std::vector<Outline> out;
    for (const Outline& o : shape) {
        out.emplace_back();
        for (const auto& [x, y] : o) out.back().push_back({m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty});
    }
    return out;
}

// Pixels that an outline of `shape` (in device pixels) passes through:
// their corners lie on both sides, or a corner of the outline is in them.
bool onTheEdge(const std::vector<Outline>& shape, int x, int y) {
    const bool in = insideEvenOdd(shape, x, y);
    for (auto [cx, cy] : {std::pair{x + 1, y}, std::pair{x, y + 1}, std::pair{x + 1, y + 1}})
        if (insideEvenOdd(shape, cx, cy) != in) return true;
    for (const Outline& o : shape)
        for (const auto& [px, py] : o)
            if (px >= x && px <= x + 1 && py >= y && py <= y + 1) return true;
    return false;
}

void drawOutlines(Graphics& g, const std::vector<Outline>& shape) {
    for (const Outline& o : shape) {
        g.moveTo(o[0].first, o[0].second);
        for (std::size_t i = 1; i < o.size(); ++i) g.lineTo(o[i].first, o[i].second);
    }
}
void cairoOutlines(cairo_t* cr, const std::vector<Outline>& shape) {
    for (const Outline& o : shape) {
        cairo_move_to(cr, o[0].first, o[0].second);
        for (std::size_t i = 1; i < o.size(); ++i) cairo_line_to(cr, o[i].first, o[i].second);
    }
}

// Fills, plain or gradient, are laid by the game itself: over a translucent
// picture, under a turned and stretched matrix, they come out as Cairo's own
// fill of the same path would. Where the game covers the outline itself
// (one that turns one way only) the edge pixels take its exact area, where
// Cairo samples fifteen rows of each, and are up to one of those rows'
// share apart; everywhere else, and for outlines it leaves to Cairo's
// coverage, nearly every channel is the same and none more than a few
// levels out (where the two round a colour between stops apart).
TEST(BitmapData, FillsLandAsCairosOwnWouldWithinAFewLevels) {
    const int w = 150, h = 110;
    const std::uint32_t ground = 0x80336699;
    struct Kind {
        const char* name;
        bool gradient, radial;
    };
    const Kind kinds[] = {{"plain", false, false}, {"linear", true, false}, {"radial", true, true}};
    struct Shape_ {
        const char* name;
        std::vector<Outline> shape;
        bool ownCoverage;
    };
    const Shape_ shapes[] = {
        {"quadrilateral", {{{-5.3, -3.1}, {88.4, 2.2}, {71.9, 61.7}, {3.3, 49.2}}}, true},
        {"two apart", {{{4.2, 3.1}, {40.5, 6.6}, {22.7, 44.9}}, {{52.3, 10.2}, {90.1, 14.8}, {84.4, 60.3}, {58.8, 55.5}}},
         true},
        {"notched", {{{-5.3, -3.1}, {88.4, 2.2}, {40.2, 30.5}, {71.9, 61.7}, {3.3, 49.2}}}, false},
    };
    GradientFill g;
    g.colors = {0xFF8000, 0x20C0FF, 0x102030};
    g.alphas = {0.9, 0.4, 1};
    g.ratios = {0.1, 0.5, 0.85};
    g.x0 = 12.5, g.y0 = 8.25, g.x1 = 70, g.y1 = 44, g.radius = 41.5;
    const std::uint32_t plain = 0x30A050;
    const double plainAlpha = 0.7;
    Matrix m;
    m.scale(1.3, 0.9);
    m.rotate(0.35);
    m.translate(21.7, 9.4);
    for (const Kind& kind : kinds)
        for (const Shape_& sh : shapes) {
            g.radial = kind.radial;
            Shape s;
            if (kind.gradient) s.graphics().beginGradientFill(g);
            else s.graphics().beginFill(plain, plainAlpha);
            drawOutlines(s.graphics(), sh.shape);
            s.graphics().endFill();
            const auto [got, expected] = drawnBothWays(s, m, w, h, ground, [&](cairo_t* cr) {
                cairoOutlines(cr, sh.shape);
                if (!kind.gradient) {
                    cairo_set_source_rgba(cr, 0x30 / 255.0, 0xA0 / 255.0, 0x50 / 255.0, plainAlpha);
                    cairo_fill(cr);
                    return;
                }
                cairo_pattern_t* p = kind.radial ? cairo_pattern_create_radial(g.x0, g.y0, 0, g.x0, g.y0, g.radius)
                                                 : cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
                for (std::size_t i = 0; i < g.colors.size(); ++i)
                    cairo_pattern_add_color_stop_rgba(p, g.ratios[i], ((g.colors[i] >> 16) & 0xFF) / 255.0,
                                                      ((g.colors[i] >> 8) & 0xFF) / 255.0, (g.colors[i] & 0xFF) / 255.0,
                                                      g.alphas[i]);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            });
            const std::vector<Outline> device = transformed(sh.shape, m);
            int changed = 0, same = 0, inside = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const int x = int(i) % w, y = int(i) / w;
                inside += insideEvenOdd(device, x + 0.5, y + 0.5);
                // Drawn by Cairo alone, its edges are Cairo's to the level.
                const int allowed = sh.ownCoverage && ownRaster() && onTheEdge(device, x, y) ? 255 / 15 : 3;
                for (int shift : {0, 8, 16, 24}) {
                    const int apart = std::abs(int((got[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF));
                    ASSERT_LE(apart, allowed) << kind.name << " " << sh.name << " at " << x << ", " << y;
                    same += apart == 0;
                }
                changed += expected[i] != expected[0];
            }
            EXPECT_GT(changed, inside * 9 / 10) << kind.name << " " << sh.name;  // the fill covers the shape
            EXPECT_GT(inside, w * h / 8) << sh.name;
            EXPECT_GT(same, int(got.size()) * 4 * 9 / 10) << kind.name << " " << sh.name;
        }
}

// A fill's coverage is the area of each pixel inside the path by the
// even-odd rule, to a rounding where the game covers it itself (outlines
// that each turn one way only, apart from each other: turned, cut by the
// picture's edge, several at once), and to within one of the fifteen rows
// Cairo samples a pixel in where it leaves the path to Cairo (outlines that
// overlap, nest, fold or cross themselves), whose overlaps are holes.
TEST(BitmapData, FillsCoverEachPixelByTheAreaInsideIt) {
    const int w = 64, h = 48;
    const Outline square{{6.3, 5.1}, {30.7, 5.1}, {30.7, 29.4}, {6.3, 29.4}};
    const Outline inner{{12.2, 11.6}, {24.9, 11.6}, {24.9, 23.3}, {12.2, 23.3}};
    Outline star, disc;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star.push_back({46 + 14 * std::cos(a), 30 + 14 * std::sin(a)});
    }
    for (int i = 0; i < 48; ++i) disc.push_back({22 + 9.5 * std::cos(i * M_PI / 24), 30 + 9.5 * std::sin(i * M_PI / 24)});
    struct Case {
        const char* name;
        std::vector<Outline> shape;
        bool ownCoverage;
    } cases[] = {
        {"square", {square}, true},
        {"many-sided disc", {disc}, true},
        {"triangle and square apart", {{{40, 6}, {60, 20}, {44, 30}}, {{4, 8}, {20, 8}, {20, 24}, {4, 24}}}, true},
        {"past the picture's edge", {{{-7.5, 20.2}, {30.4, -6.1}, {52.6, 40.5}, {10.1, 58.7}}}, true},
        {"square in a square", {square, inner}, false},
        {"overlapping", {square, {{20.5, 18.25}, {44.75, 18.25}, {44.75, 40.5}, {20.5, 40.5}}}, false},
        {"star crossing itself", {star}, false},
        {"notched", {{{6.3, 5.1}, {50.2, 6.6}, {28.4, 20.5}, {44.2, 40.1}, {4.9, 38.3}}}, false},
    };
    for (const Case& c : cases)
        for (double turn : {0.0, 0.4}) {
            Matrix m;
            m.translate(-32, -24);
            m.rotate(turn);
            m.translate(32, 24);
            Shape s;
            s.graphics().beginFill(0xFFFFFF, 1);
            drawOutlines(s.graphics(), c.shape);
            s.graphics().endFill();
            BitmapData picture(w, h, true, 0);
            picture.draw(s, m, true, StageQuality::HIGH);
            const std::vector<Outline> device = transformed(c.shape, m);
            double covered = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    constexpr int N = 32;
                    int n = 0;
                    for (int j = 0; j < N; ++j)
                        for (int i = 0; i < N; ++i) n += insideEvenOdd(device, x + (i + 0.5) / N, y + (j + 0.5) / N);
                    const double want = 255.0 * n / (N * N);
                    // The count on a grid is itself within about 1/32 of an edge pixel's area;
                    // drawn by Cairo alone, every shape is sampled in Cairo's fifteen rows.
                    ASSERT_NEAR(int(picture.getPixel32(x, y) >> 24), want,
                                c.ownCoverage && ownRaster() ? 9 : 255 / 15 + 9)
                        << c.name << " turned " << turn << " at " << x << ", " << y;
                    covered += want / 255;
                }
            EXPECT_GT(covered, 100) << c.name;
        }
}

// Round lines are laid by the game itself, through coverage of its own (the
// area inside each pixel, where Cairo samples fifteen rows of it): over a
// translucent picture, under a turned and scaled matrix, each comes out as
// Cairo's own drawing of the same path, nearly every channel the same and
// none further out than one of those rows' share of a pixel, where the two
// share an edge pixel out a little apart.
TEST(BitmapData, LinesLandAsCairosOwnWouldWithinAFewLevels) {
    const int w = 160, h = 120;
    const std::uint32_t ground = 0x80336699;
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;    // through the game
        std::function<void(cairo_t*)> cairo;    // the same, straight into Cairo
    };
    // The path stroked with round caps and joins, as the game strokes its lines.
    const auto strokeRound = [](cairo_t* cr, double width, std::uint32_t rgb, double a) {
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a);
        cairo_stroke(cr);
    };
    // A smooth closed blob of quadratic curves, as the batsman's are drawn.
    const std::vector<std::pair<double, double>> blob{{10, 20}, {40, 6}, {75, 14}, {88, 50}, {60, 72}, {22, 64}, {6, 42}};
    const auto blobPath = [&](auto&& moveTo, auto&& curveTo) {
        const std::size_t n = blob.size();
        const auto mid = [&](std::size_t i, std::size_t j) {
            return std::pair{(blob[i].first + blob[j].first) / 2, (blob[i].second + blob[j].second) / 2};
        };
        auto start = mid(n - 1, 0);
        moveTo(start.first, start.second);
        for (std::size_t i = 0; i < n; ++i) {
            const auto end = mid(i, (i + 1) % n);
            curveTo(blob[i].first, blob[i].second, end.first, end.second);
        }
    };
    const auto cairoBlob = [&](cairo_t* cr) {
        double cx = 0, cy = 0;
        blobPath([&](double x, double y) { cairo_move_to(cr, x, y), cx = x, cy = y; },
                 [&](double qx, double qy, double x, double y) {
                     cairo_curve_to(cr, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy), x + 2.0 / 3 * (qx - x),
                                    y + 2.0 / 3 * (qy - y), x, y);
                     cx = x, cy = y;
                 });
    };
    const Case cases[] = {
        {"blob with its outline",
         [&](Graphics& g) {
             GradientFill f;
             f.colors = {0xFFFFFF, 0x8090A0};
             f.alphas = {1, 1};
             f.ratios = {0, 1};
             f.x0 = 20, f.y0 = 10, f.x1 = 60, f.y1 = 70;
             g.lineStyle(2.2, 0x121826, 0.9);
             g.beginGradientFill(f);
             blobPath([&](double x, double y) { g.moveTo(x, y); }, [&](double qx, double qy, double x, double y) {
                 g.curveTo(qx, qy, x, y);
             });
             g.endFill();
         },
         [&](cairo_t* cr) {
             cairoBlob(cr);
             cairo_pattern_t* p = cairo_pattern_create_linear(20, 10, 60, 70);
             cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
             cairo_pattern_add_color_stop_rgba(p, 1, 0x80 / 255.0, 0x90 / 255.0, 0xA0 / 255.0, 1);
             cairo_set_source(cr, p);
             cairo_fill_preserve(cr);
             cairo_pattern_destroy(p);
             strokeRound(cr, 2.2, 0x121826, 0.9);
         }},
        {"straight lines",
         [](Graphics& g) {
             g.lineStyle(3.5, 0x20E040, 0.8);
             g.moveTo(10, 60);
             g.lineTo(90, 12);
             g.lineStyle(0.9, 0x000000, 1);
             g.moveTo(12, 10);
             g.lineTo(13, 70);
             g.lineStyle(0);
         },
         [&](cairo_t* cr) {
             cairo_move_to(cr, 10, 60);
             cairo_line_to(cr, 90, 12);
             strokeRound(cr, 3.5, 0x20E040, 0.8);
             cairo_move_to(cr, 12, 10);
             cairo_line_to(cr, 13, 70);
             strokeRound(cr, 0.9, 0x000000, 1);
         }},
        {"outlined circle",
         [](Graphics& g) {
             g.lineStyle(1.6, 0x4A70D4, 1);
             g.drawCircle(50, 40, 24);
             g.lineStyle(0);
         },
         [&](cairo_t* cr) {
             cairo_new_sub_path(cr);
             cairo_arc(cr, 50, 40, 24, 0, 2 * M_PI);
             cairo_close_path(cr);
             strokeRound(cr, 1.6, 0x4A70D4, 1);
         }},
    };
    for (const Case& c : cases) {
        Shape s;
        c.draw(s.graphics());
        Matrix m;
        m.scale(1.45, 1.45);
        m.rotate(0.3);
        m.translate(14.2, 3.7);
        const auto [got, expected] = drawnBothWays(s, m, w, h, ground, c.cairo);
        int changed = 0, same = 0, apartSum = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            for (int shift : {0, 8, 16, 24}) {
                const int apart = std::abs(int((got[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF));
                ASSERT_LE(apart, 255 / 15) << c.name << " at " << i % w << ", " << i / w;
                same += apart == 0;
                apartSum += apart;
            }
            changed += expected[i] != expected[0];
        }
        EXPECT_GT(changed, 400) << c.name;  // the drawing covers a good part of the picture
        EXPECT_GT(same, int(got.size()) * 4 * 95 / 100) << c.name;
        EXPECT_LT(double(apartSum) / changed, 2.5) << c.name;  // levels, over the four channels
    }
}

// A gradient with no length, no radius or a place that is no number fills
// with one of its colours, and never reads outside its colours.
TEST(BitmapData, AGradientOfNoSizeFillsWithOneColour) {
    // Cairo's own answer is another: the stops' average for a linear one,
    // nothing for a radial one.
    if (!ownRaster()) GTEST_SKIP() << "the game's raster's own answer; Cairo alone draws its own";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [radial, x1, radius] : {std::tuple{false, 10.0, 0.0}, std::tuple{true, 10.0, 0.0},
                                      std::tuple{false, nan, 5.0}, std::tuple{true, 10.0, nan}}) {
        GradientFill g;
        g.radial = radial;
        g.colors = {0xFF0000, 0x0000FF};
        g.alphas = {1, 1};
        g.ratios = {0, 1};
        g.x0 = 10, g.y0 = 10, g.x1 = x1, g.y1 = 10, g.radius = radius;
        Shape s;
        s.graphics().beginGradientFill(g);
        s.graphics().drawRect(0, 0, 20, 20);
        s.graphics().endFill();
        BitmapData picture(20, 20, true, 0);
        picture.draw(s, Matrix(), true, StageQuality::HIGH);
        const std::uint32_t middle = picture.getPixel32(10, 10);
        EXPECT_EQ(middle >> 24, 0xFFu) << radial << " " << x1 << " " << radius;
        EXPECT_TRUE(middle == 0xFFFF0000u || middle == 0xFF0000FFu) << std::hex << middle;
    }
}

}  // namespace
