/*
 * Paints the bitmap's cached Cairo surface at the origin, filling just its own area.
 */
#include "platform/display/Bitmap.hpp"

#include <cairo.h>

void Bitmap::paintContent(cairo_t* cr, bool smoothingAllowed) const {
    if (!data_) return;
    cairo_save(cr);
    cairo_set_source_surface(cr, data_->cairoSurface(), 0, 0);
    // The filter belongs to the source pattern, so it must follow the call that sets the source.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing && smoothingAllowed ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_fill(cr);
    cairo_restore(cr);
}
