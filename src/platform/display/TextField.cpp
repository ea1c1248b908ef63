/*
 * Lays out and draws a field's text with Pango on cairo. Measuring and painting build their
 * layouts through the same helper, both with hinting off, so the size reported and the text drawn
 * follow the same settings. The measured size and the content key are cached against version_,
 * which the setters renew only when a value really changes, so a repeated query costs one
 * comparison.
 */
#include "platform/display/TextField.hpp"

#include <pango/pangocairo.h>

#include "platform/display/ContentHash.hpp"

namespace {
// The caller owns the layout returned and gives it up with g_object_unref. With a width of 0 or
// less neither wrapping nor alignment is set, so lines break only where the text itself has
// breaks.
PangoLayout* makeLayout(PangoContext* context, const TextField& f, double width) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, f.font().c_str());
    pango_font_description_set_weight(desc, f.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in units of 1/PANGO_SCALE, so a size of 12 pixels is passed as 12 * 1024 =
    // 12288.
    pango_font_description_set_absolute_size(desc, f.size() * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, f.text().c_str(), -1);
    if (width > 0) {
        pango_layout_set_width(layout, int(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_alignment(layout, f.align() == TextAlign::CENTER  ? PANGO_ALIGN_CENTER
                                           : f.align() == TextAlign::RIGHT ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    }
    return layout;
}

// Metrics without hinting, so the layout is the same at every scale.
void unhinted(PangoContext* context) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, o);
    cairo_font_options_destroy(o);
}

PangoContext* measuringContext() {
    // Built at first use and then shared by every measurement, so it is never unreferenced.
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        unhinted(c);
        return c;
    }();
    return context;
}
}  // namespace

void TextField::measure() const {
    if (measuredVersion_ == version_) return;
    PangoLayout* layout = makeLayout(measuringContext(), *this, width_);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    textWidth_ = double(w) / PANGO_SCALE;
    textHeight_ = double(h) / PANGO_SCALE;
    g_object_unref(layout);
    measuredVersion_ = version_;
}

// Hashes the property values and not version_, so two fields set alike get the same key. A new
// property that changes the look must be added here too.
std::uint64_t TextField::contentKey() const {
    if (keyVersion_ == version_) return key_;
    ContentHash h(0x54455854ull);
    h.add(text_).add(std::uint64_t(color_)).add(size_).add(std::uint64_t(bold_)).add(std::uint64_t(align_));
    h.add(font_).add(width_).add(height_);
    key_ = h.value();
    keyVersion_ = version_;
    return key_;
}

double TextField::textWidth() const {
    measure();
    return textWidth_;
}
double TextField::textHeight() const {
    measure();
    return textHeight_;
}
double TextField::width() const { return width_ > 0 ? width_ : textWidth(); }
double TextField::height() const { return height_ > 0 ? height_ : textHeight(); }

void TextField::paint(cairo_t* cr) const {
    if (text_.empty()) return;
    cairo_save(cr);
    PangoContext* context = pango_cairo_create_context(cr);
    unhinted(context);
    PangoLayout* layout = makeLayout(context, *this, width_);
    cairo_set_source_rgb(cr, ((color_ >> 16) & 0xFF) / 255.0, ((color_ >> 8) & 0xFF) / 255.0, (color_ & 0xFF) / 255.0);
    // A set height cuts off lines that run past it. The clip ends with the restore below.
    if (height_ > 0) {
        cairo_rectangle(cr, 0, 0, width(), height_);
        cairo_clip(cr);
    }
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    g_object_unref(context);
    cairo_restore(cr);
}
