#pragma once

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/StageQuality.hpp"

class DisplayObject;
typedef struct _cairo cairo_t;

// Paints display objects with Cairo (the software path behind BitmapData.draw
// and behind the textures of vector content). Inside the platform only.
class CairoRasteriser {
public:
    // Paints `object`'s own drawing and its visible children through `matrix`,
    // ignoring the object's own position, visibility and colour (as drawing an
    // object into a bitmap does). `colorTransform` applies to all of it.
    static void paintObject(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                            const ColorTransform& colorTransform, bool smoothing, StageQuality quality);
    // Paints only the own drawing (no children) through `matrix`.
    static void paintContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                             const ColorTransform& colorTransform, bool smoothing, StageQuality quality);

    static void setQuality(cairo_t* cr, StageQuality quality);
    // The object's own drawing, in its own coordinates, onto `cr` as it stands.
    static void paintOwnDrawing(cairo_t* cr, const DisplayObject& object, bool smoothing);
};
