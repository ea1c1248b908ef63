/*
 * Paints display objects onto a cairo context with their matrices, colour transforms, scroll rects
 * and filters. Both public painting calls save the context, set quality and raster choice, and
 * restore it at the end; one walks the object's whole tree, the other paints its own content
 * alone. Matrices and colour transforms are combined on the way down the tree. Where a colour
 * change or filter needs finished pixels, the drawing goes into a temporary group first.
 */
#include "platform/render/CairoRasteriser.hpp"

#include <cairo.h>

#include <cstring>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace {
// Replaces the current matrix instead of adding to it, so m must already hold the full path from
// the object to the target.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Runs `fn` on every straight-alpha pixel of a premultiplied group surface.
template <typename F>
void mapGroup(cairo_pattern_t* group, F&& fn) {
    cairo_surface_t* s = nullptr;
    if (cairo_pattern_get_surface(group, &s) != CAIRO_STATUS_SUCCESS || !s) return;
    // Only image surfaces give access to their pixels; a group of another kind stays as it is.
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        unpremultiply(row, std::size_t(w));
        // Pixels of 0 are skipped, so a colour or alpha offset cannot fill the empty area around a
        // drawing.
        for (int x = 0; x < w; ++x)
            if (row[x]) row[x] = fn(row[x]);
        premultiply(row, std::size_t(w));
    }
    cairo_surface_mark_dirty(s);
}

// Picks the cheapest way that gives the right result. An unchanged transform draws directly. One
// that only lowers alpha, say to 0.5, paints a group at 0.5, so overlapping shapes fade as one
// picture. Any other is applied pixel by pixel.
void paintWithColour(cairo_t* cr, const ColorTransform& ct, bool smoothing, const DisplayObject& o, const Matrix& m) {
    ColorTransform alphaOnly;
    alphaOnly.alphaMultiplier = ct.alphaMultiplier;
    if (ct == alphaOnly && ct.alphaMultiplier >= 1) {
        cairo_save(cr);
        setMatrix(cr, m);
        CairoRasteriser::paintOwnDrawing(cr, o, smoothing);
        cairo_restore(cr);
        return;
    }
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    cairo_push_group(cr);
    cairo_save(cr);
    setMatrix(cr, m);
    CairoRasteriser::paintOwnDrawing(cr, o, smoothing);
    cairo_restore(cr);
    cairo_pattern_t* group = cairo_pop_group(cr);
    if (ct == alphaOnly) {
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, ct.alphaMultiplier);
    } else {
        mapGroup(group, [&](std::uint32_t p) { return ct.apply(p); });
        cairo_set_source(cr, group);
        cairo_paint(cr);
    }
    cairo_pattern_destroy(group);
}

void paintTree(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool smoothing,
               bool isSource) {
    bool clipped = false;
    if (!isSource && o.scrollRect()) {
        cairo_save(cr);
        setMatrix(cr, m);
        const Rectangle& r = *o.scrollRect();
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        // The rectangle's points were transformed by m when added to the path, so resetting the
        // matrix does not move the clip.
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        clipped = true;
    }
    bool filtered = !isSource && !o.filters().empty();
    // The group takes in the content and all children, so filters work on the flattened picture.
    if (filtered) cairo_push_group(cr);
    if (o.hasContent()) paintWithColour(cr, ct, smoothing, o, m);
    if (auto* cont = o.asContainer()) {
        for (const DisplayObject* child : cont->children()) {
            if (!child->visible()) continue;
            ColorTransform own = child->colorTransform();
            // A child whose transform multiplies alpha by 0.8 and whose own alpha is 0.5 gets 0.4,
            // before the parent's transform is joined in.
            own.alphaMultiplier *= child->alpha();
            paintTree(cr, *child, m * child->transformMatrix(), ct.concat(own), smoothing, false);
        }
    }
    if (filtered) {
        cairo_pattern_t* group = cairo_pop_group(cr);
        // Filters run in list order, each on the result of the one before.
        for (auto& f : o.filters()) mapGroup(group, [&](std::uint32_t p) { return f.apply(p); });
        cairo_set_source(cr, group);
        cairo_paint(cr);
        cairo_pattern_destroy(group);
    }
    // Undone last, because cairo's saves and groups must nest, and so the filtered picture is
    // clipped as well.
    if (clipped) cairo_restore(cr);
}
}  // namespace

void CairoRasteriser::paintOwnDrawing(cairo_t* cr, const DisplayObject& object, bool smoothing) {
    object.paintContent(cr, smoothing);
}

// Changes the current cairo state, so both callers save before it.
void CairoRasteriser::setQuality(cairo_t* cr, StageQuality quality) {
    switch (quality) {
        case StageQuality::LOW: cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); break;
        case StageQuality::MEDIUM: cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST); break;
        case StageQuality::HIGH: cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD); break;
        case StageQuality::BEST: cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST); break;
    }
}

void CairoRasteriser::paintObject(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                                  const ColorTransform& colorTransform, bool smoothing, StageQuality quality,
                                  RasterChoice::Kind raster) {
    cairo_save(cr);
    setQuality(cr, quality);
    RasterChoice::give(cr, raster);
    // The final true marks the object as the source: its own scroll rect and filters are left out,
    // while those of its descendants still apply.
    paintTree(cr, object, matrix, colorTransform, smoothing, true);
    cairo_restore(cr);
}

// Children, scroll rect and filters play no part here.
void CairoRasteriser::paintContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                                   const ColorTransform& colorTransform, bool smoothing, StageQuality quality,
                                   RasterChoice::Kind raster) {
    cairo_save(cr);
    setQuality(cr, quality);
    RasterChoice::give(cr, raster);
    paintWithColour(cr, colorTransform, smoothing, object, matrix);
    cairo_restore(cr);
}
