#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/render/CairoRasteriser.hpp"
#include "platform/render/raster/RasterChoice.hpp"

namespace {
using Kind = RasterChoice::Kind;

TEST(RasterChoice, OnlyCairoByNameMeansCairoAlone) {
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"cairo", Kind::CairoOnly}, {nullptr, Kind::Own}, {"", Kind::Own},
                 {"own", Kind::Own},         {"Cairo ", Kind::Own}, {"cairo-only", Kind::Own}};
    for (const auto& c : cases) EXPECT_EQ(RasterChoice::fromName(c.name), c.kind) << (c.name ? c.name : "(none)");
}

// A turned, translucent fill and a round line over a translucent ground,
// painted with the kind given, premultiplied.
std::vector<std::uint32_t> painted(Kind kind, const std::function<void(cairo_t*)>& direct = {}) {
    const int w = 90, h = 70;
    std::vector<std::uint32_t> px(std::size_t(w) * h, 0x80336699u);
    premultiply(px.data(), px.size());
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(s);
    Matrix m;
    m.rotate(0.3);
    m.translate(12.4, 3.7);
    if (direct) {
        CairoRasteriser::setQuality(cr, StageQuality::HIGH);
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_set_matrix(cr, &cm);
        direct(cr);
    } else {
        Shape shape;
        Graphics& g = shape.graphics();
        g.beginFill(0x30A050, 0.7);
        g.moveTo(4.3, 2.1);
        g.lineTo(60.2, 8.9);
        g.lineTo(41.7, 50.3);
        g.endFill();
        g.lineStyle(2.6, 0x121826, 0.9);
        g.moveTo(8, 58);
        g.lineTo(70, 20);
        CairoRasteriser::paintObject(cr, shape, m, ColorTransform{}, true, StageQuality::HIGH, kind);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return px;
}

// The same drawing made straight with Cairo.
void cairosOwn(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, 4.3, 2.1);
    cairo_line_to(cr, 60.2, 8.9);
    cairo_line_to(cr, 41.7, 50.3);
    cairo_set_source_rgba(cr, 0x30 / 255.0, 0xA0 / 255.0, 0x50 / 255.0, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 8, 58);
    cairo_line_to(cr, 70, 20);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0x12 / 255.0, 0x18 / 255.0, 0x26 / 255.0, 0.9);
    cairo_stroke(cr);
}

// Given Cairo alone, a context draws exactly what Cairo itself draws; given
// the game's raster, the same drawing takes the game's coverage at its
// edges, which is not Cairo's to the level: the choice reaches the fills
// and lines either way.
TEST(RasterChoice, AContextDrawsWithTheRasterItIsGiven) {
    const std::vector<std::uint32_t> cairo = painted(Kind::CairoOnly, cairosOwn);
    const std::vector<std::uint32_t> alone = painted(Kind::CairoOnly), own = painted(Kind::Own);
    EXPECT_EQ(alone, cairo);
    EXPECT_NE(own, cairo);
    int inked = 0;
    for (std::size_t i = 0; i < cairo.size(); ++i) inked += cairo[i] != cairo[0];
    EXPECT_GT(inked, 600);  // the drawing is there at all
}

TEST(RasterChoice, AContextNeverGivenOneUsesTheGamesRaster) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    EXPECT_EQ(RasterChoice::of(cr), Kind::Own);
    RasterChoice::give(cr, Kind::CairoOnly);
    EXPECT_EQ(RasterChoice::of(cr), Kind::CairoOnly);
    RasterChoice::give(cr, Kind::Own);
    EXPECT_EQ(RasterChoice::of(cr), Kind::Own);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace
