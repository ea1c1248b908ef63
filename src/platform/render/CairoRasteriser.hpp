#pragma once

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/StageQuality.hpp"
#include "platform/render/raster/RasterChoice.hpp"

class DisplayObject;
typedef struct _cairo cairo_t;

// Paints display objects with Cairo (the software path behind BitmapData.draw
// and behind the textures of vector content). Inside the platform only.
class CairoRasteriser {
public:
    // Paints `object`'s own drawing and its visible children through `matrix`,
    // ignoring the object's own position, visibility and colour (as drawing an
    // object into a bitmap does). `colorTransform` applies to all of it;
    // `raster` says who covers the fills and lines.
    static void paintObject(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                            const ColorTransform& colorTransform, bool smoothing, StageQuality quality,
                            RasterChoice::Kind raster);
    // Paints only the own drawing (no children) through `matrix`.
    static void paintContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                             const ColorTransform& colorTransform, bool smoothing, StageQuality quality,
                            RasterChoice::Kind raster);

    static void setQuality(cairo_t* cr, StageQuality quality);
    // The object's own drawing, in its own coordinates, onto `cr` as it stands.
    static void paintOwnDrawing(cairo_t* cr, const DisplayObject& object, bool smoothing);
};
