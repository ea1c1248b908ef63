#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/raster/CoverageRaster.hpp"

struct GradientFill;

// Fills and round lines of a drawing laid by the game straight into the
// picture: outlines that turn one way only, the band round such an outline,
// or a straight line with its round ends, covered by the game's raster,
// where Cairo would step every edge down fifteen times a row and composite
// row by row. Only where that comes out as Cairo's own would, but for a few
// levels at the edges: a plain image painted OVER through a clip of whole
// pixels, and shapes that cover no point twice. Anything else is left to
// Cairo (a false return); gradients it fills get the game's colours all the
// same, through Cairo's coverage.
namespace GraphicsPainter {

// The picture a replay paints into.
struct Canvas {
    cairo_surface_t* surface = nullptr;
    unsigned char* data = nullptr;
    int stride = 0;
    int dx = 0, dy = 0;          // device pixel to the surface's
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // where painting lands, in device pixels
    cairo_matrix_t ctm{};
    double lineScale = 0;        // lengths' scale when the matrix keeps shapes, else 0
    double tolerance = 0.1;
    bool ownCoverage = false;    // antialiased as the game's raster matches
};
std::optional<Canvas> canvasOf(cairo_t* cr);

struct Point {
    double x, y;
};
// One piece of a path, its curves flattened within the drawing's tolerance, in device pixels.
struct Outline {
    std::vector<Point> points;
    bool closed = false;
    bool drawn = false;  // a line was drawn in it, if only to where it started
};
// The current path of `cr` (which stays).
void readOutlines(cairo_t* cr, std::vector<Outline>& out);

// Round-capped, round-joined lines `width` wide in user units.
bool stroke(const Canvas& c, const std::vector<Outline>& path, double width, std::uint32_t rgb, double alpha);

// The path filled by the even-odd rule with a plain colour, or with a
// gradient, where the game's raster covers it as Cairo would but for a few
// levels at the edges: outlines that each turn one way only, apart from
// each other. Anything else is left to Cairo (a false return).
bool fill(const Canvas& c, const std::vector<Outline>& path, std::uint32_t rgb, double alpha);
bool fillGradient(const Canvas& c, const std::vector<Outline>& path, const GradientFill& g);

// The gradient laid OVER the canvas through an A8 mask whose top-left pixel
// lies at device (left, top), as cairo_mask would; false, with nothing
// drawn, where the gradient has no colours or the drawing's matrix cannot
// be turned back.
bool compositeGradient(const Canvas& c, const GradientFill& g, cairo_surface_t* mask, int left, int top);

// Once a frame: the fills' working memory of a large shape goes once a
// second of frames passed without one.
void endFrame();

}  // namespace GraphicsPainter
