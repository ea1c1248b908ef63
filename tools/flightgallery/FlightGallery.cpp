// Draws every ball flight as paths over an outline of the stadium, one PNG
// per stroke (and one for the approach flights and the body blows), so the
// authored flights can be checked by eye.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/Timelines.hpp"
#include "events/EventNames.hpp"

namespace {

// Flight coordinates count from this point, so the design area's top-left corner is (-389.55,
// -235.05) in flight units; the outline writes its edges as 0, 728 or 410 minus the origin.
constexpr double ORIGIN_X = 389.55, ORIGIN_Y = 235.05;  // the delivery origin in the design area
// The window reaches past the 728 by 410 design area, so flights that leave it stay in the
// picture; 990 by 940 units at 1.25 give 1237 by 1175 pixels.
constexpr double VIEW_LEFT = -130, VIEW_TOP = -270, VIEW_RIGHT = 860, VIEW_BOTTOM = 670;
constexpr double SCALE = 1.25;

// Flight x 0 lands at (0 + 389.55 + 130) * 1.25, about pixel 649; py puts flight y 0 at about 631.
double px(double flightX) { return (flightX + ORIGIN_X - VIEW_LEFT) * SCALE; }
double py(double flightY) { return (flightY + ORIGIN_Y - VIEW_TOP) * SCALE; }

void rectFlight(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, px(x0), py(y0), px(x1) - px(x0), py(y1) - py(y0));
}

// Has to run before any flight is drawn, because its cairo_paint covers the whole surface.
void outline(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.08, 0.1, 0.14);
    cairo_paint(cr);
    // the design area
    cairo_set_source_rgb(cr, 0.12, 0.3, 0.14);
    rectFlight(cr, -ORIGIN_X, -ORIGIN_Y, 728 - ORIGIN_X, 410 - ORIGIN_Y);
    cairo_fill(cr);
    // stands above the far boundary
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.26);
    rectFlight(cr, -ORIGIN_X, -ORIGIN_Y, 728 - ORIGIN_X, -62);
    cairo_fill(cr);
    // pitch: from the machine's end to the batsman's end
    cairo_set_source_rgb(cr, 0.55, 0.5, 0.33);
    cairo_move_to(cr, px(1), py(-46));
    cairo_line_to(cr, px(17), py(-46));
    cairo_line_to(cr, px(40), py(175));
    cairo_line_to(cr, px(-75), py(175));
    cairo_close_path(cr);
    cairo_fill(cr);
    // stumps
    cairo_set_source_rgb(cr, 0.95, 0.9, 0.7);
    for (double x : {-25.0, -15.0, -5.0}) {
        rectFlight(cr, x - 1.5, 44, x + 1.5, 140);
        cairo_fill(cr);
    }
    // release point
    cairo_set_source_rgb(cr, 1, 0.4, 0.2);
    cairo_arc(cr, px(10.45), py(-84.05), 5, 0, 2 * M_PI);
    cairo_fill(cr);
    // television screens
    cairo_set_source_rgb(cr, 0.3, 0.6, 0.9);
    for (double x : {-212.5, 166.7}) {
        const double y = x < 0 ? -101.25 : -109.35;
        rectFlight(cr, x - 32, y - 20, x + 32, y + 20);
        cairo_stroke(cr);
    }
    // design-area border
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    rectFlight(cr, -ORIGIN_X, -ORIGIN_Y, 728 - ORIGIN_X, 410 - ORIGIN_Y);
    cairo_stroke(cr);
}

// Turns a hue from 0 to 1 into a fully saturated, full-brightness colour: h = 0.5 gives i = 3, f =
// 0 and q = 1, so case 3 yields cyan. The remainder by 6 brings a hue of exactly 1 back to red.
void hsv(double h, double& r, double& g, double& b) {
    const double i = std::floor(h * 6), f = h * 6 - i;
    const double q = 1 - f;
    switch (static_cast<int>(i) % 6) {
        case 0: r = 1, g = f, b = 0; break;
        case 1: r = q, g = 1, b = 0; break;
        case 2: r = 0, g = 1, b = f; break;
        case 3: r = 0, g = q, b = 1; break;
        case 4: r = f, g = 0, b = 1; break;
        default: r = 1, g = 0, b = q; break;
    }
}

void drawFlight(cairo_t* cr, std::string_view name, const Timelines::Timeline& frames, int index, int count) {
    double r, g, b;
    // Spreads the hues evenly over the group: with four flights, index 1 has hue 0.25, a yellow
    // green. The lower bound of 1 keeps the divisor from being zero.
    hsv(double(index) / std::max(count, 1), r, g, b);
    const double textY = 20 + 16 * index;
    // shadow path, dashed
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, r, g, b, 0.6);
    bool pen = false;
    for (const BallFrame& f : frames) {
        // A NaN width marks a key frame without a shadow. Lifting the pen there makes the next
        // drawn frame start a new piece instead of bridging the gap.
        if (std::isnan(f.shadowWidth)) {
            pen = false;
            continue;
        }
        if (pen)
            cairo_line_to(cr, px(f.shadowX), py(f.shadowY));
        else
            cairo_move_to(cr, px(f.shadowX), py(f.shadowY));
        pen = true;
    }
    cairo_stroke(cr);
    // Dashes stay set on the context, so without this the ball path and the rings would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // ball path and its size at every key frame
    cairo_set_source_rgba(cr, r, g, b, 0.9);
    cairo_set_line_width(cr, 1.5);
    pen = false;
    for (const BallFrame& f : frames) {
        if (std::isnan(f.ballWidth)) {
            pen = false;
            continue;
        }
        if (pen)
            cairo_line_to(cr, px(f.ballX), py(f.ballY));
        else
            cairo_move_to(cr, px(f.ballX), py(f.ballY));
        pen = true;
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    for (const BallFrame& f : frames) {
        if (std::isnan(f.ballWidth)) continue;
        cairo_save(cr);
        cairo_translate(cr, px(f.ballX), py(f.ballY));
        // The unit circle becomes an ellipse with half the ball's width and height as radii; a
        // ball 8 wide gets a radius of 5 pixels.
        cairo_scale(cr, f.ballWidth * SCALE / 2, f.ballHeight * SCALE / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the stroke keeps the path but drops the scale, so the pen stays 0.6
        // pixels wide at every ball size.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    // events: the ball (or where it was last drawn) at each event frame
    double lastX = NAN, lastY = NAN;
    for (const BallFrame& f : frames) {
        // Updated before the event test, so an event on a frame that draws the ball uses that
        // frame's own place; an event before the first drawn ball gets no mark.
        if (!std::isnan(f.ballWidth)) lastX = f.ballX, lastY = f.ballY;
        if (f.event.empty() || std::isnan(lastX)) continue;
        const double x = px(lastX), y = py(lastY);
        cairo_set_line_width(cr, 2.5);
        if (f.event == EventNames::HIT_WICKET) {
            cairo_set_source_rgb(cr, 1, 0.1, 0.1);
            cairo_move_to(cr, x - 7, y - 7);
            cairo_line_to(cr, x + 7, y + 7);
            cairo_move_to(cr, x + 7, y - 7);
            cairo_line_to(cr, x - 7, y + 7);
        } else if (f.event == EventNames::SMASH_TV_LEFT || f.event == EventNames::SMASH_TV_RIGHT) {
            cairo_set_source_rgb(cr, 1, 1, 0.2);
            cairo_rectangle(cr, x - 8, y - 8, 16, 16);
        } else if (f.event == EventNames::BOUNCE) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
        } else {
            cairo_set_source_rgb(cr, r, g, b);
            cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
            cairo_fill(cr);
            continue;
        }
        cairo_stroke(cr);
    }
    // legend
    cairo_set_source_rgb(cr, r, g, b);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, 10, textY);
    // A string_view need not end in a null character, which cairo_show_text needs, hence the copy.
    cairo_show_text(cr, std::string(name).c_str());
}

}  // namespace

// Returns 2 when no folder is given and 1 when a picture could not be written; the remaining
// groups are still drawn after such a failure.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    // Group by stroke: the name up to the result word; approach flights and blows apart.
    std::map<std::string, std::vector<const Timelines::Entry*>> groups;
    // The groups keep pointers to these entries, so their storage must outlive the drawing loop
    // below.
    for (const Timelines::Entry& e : Timelines::entries()) {
        // The result words are tried in the listed order and the first that gives a non-empty stem
        // wins: a name like "CutFour2" would go to "Cut". For "C_" names the third character
        // decides, with anything but 1 or 2 counted as fast.
        std::string group;
        if (e.name.starts_with("C_"))
            group = e.name[2] == '1' ? "ApproachSlow" : e.name[2] == '2' ? "ApproachMedium" : "ApproachFast";
        else if (e.name.starts_with("Blow"))
            group = "Blows";
        else
            for (const char* result : {"Edge", "Two", "Three", "Four", "Six"})
                if (auto at = e.name.find(result); at != std::string_view::npos && group.empty())
                    group = std::string(e.name.substr(0, at));
        groups[group].push_back(&e);
    }

    const int width = static_cast<int>((VIEW_RIGHT - VIEW_LEFT) * SCALE);
    const int height = static_cast<int>((VIEW_BOTTOM - VIEW_TOP) * SCALE);
    int status = 0;
    for (const auto& [group, entries] : groups) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        outline(cr);
        int i = 0;
        // The running index picks both the hue and the legend row, so each name is written in the
        // colour of its own flight.
        for (const Timelines::Entry* e : entries) drawFlight(cr, e->name, *e->timeline, i++, int(entries.size()));
        cairo_destroy(cr);
        const std::string file = (dir / (group + ".png")).string();
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            status = 1;
        }
        cairo_surface_destroy(surface);
    }
    return status;
}
