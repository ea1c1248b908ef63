// Contact sheets of the batsman's animations: every frame side by side, over
// the pitch and under the stumps as the game layers them, and for each stroke
// a large picture of the frame where the bat meets the ball with the balls of
// the flights drawn where they are at that moment; and the waiting pose with
// every approach drawn beneath him as the game draws it, to see what he hides.
#include "BatsmanSheets.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "art/SymbolLibrary.hpp"
#include "config/ShotOutcome.hpp"
#include "config/StadiumPlaces.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"

namespace {

// The part of the picture a cell shows, in flight units.
constexpr double LEFT = -110, RIGHT = 80, TOP = -175, BOTTOM = 150;

// Where a ball is as the bat meets it: on the bat, on the body, or leaving the bat.
enum class Kind { Bat, Body, AfterBat };
// Centre and width in flight units. No height is kept, so the ball is drawn as a circle of
// diameter w.
struct Ball {
    double x, y, w;
    Kind kind;
};

// ox and oy are the cell's top-left corner in pixels and s is pixels per flight unit. The
// translation puts the flight origin where LEFT and TOP demand: at s = 1.1 that is 121 pixels
// right of the corner and 192.5 below it. stumps and balls use the same mapping, which keeps the
// layers in register.
void ground(cairo_t* cr, double ox, double oy, double s) {
    cairo_save(cr);
    cairo_translate(cr, ox - LEFT * s, oy - TOP * s);
    cairo_scale(cr, s, s);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, TOP, 0, BOTTOM);
    cairo_pattern_add_color_stop_rgb(grass, 0, 0.16, 0.42, 0.17);
    cairo_pattern_add_color_stop_rgb(grass, 1, 0.22, 0.55, 0.21);
    cairo_set_source(cr, grass);
    cairo_rectangle(cr, LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source; this gives up the
    // one returned by the create call.
    cairo_pattern_destroy(grass);
    // The pitch, narrowing up towards the machine.
    cairo_set_source_rgb(cr, 0.85, 0.77, 0.56);
    cairo_move_to(cr, 1, -46);
    cairo_line_to(cr, 19, -46);
    cairo_line_to(cr, 70, BOTTOM);
    cairo_line_to(cr, -100, BOTTOM);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    // Set under the scaled context, so the width is in flight units: 1.5 becomes 4.5 pixels at a
    // scale of 3.
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, -70, 70);
    cairo_line_to(cr, 60, 70);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void stumps(cairo_t* cr, double ox, double oy, double s) {
    cairo_save(cr);
    cairo_translate(cr, ox - LEFT * s, oy - TOP * s);
    cairo_scale(cr, s, s);
    for (double x : {-25.0, -15.0, -5.0}) {
        cairo_set_source_rgb(cr, 0.93, 0.88, 0.72);
        cairo_rectangle(cr, x - 1.6, 44, 3.2, 96);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.8, 0.7, 0.5);
    // The bar starts half a unit below the cell of the stumps' tops at its lower edge: it spans y
    // 42.5 to 44.5 while they begin at 44, so no gap shows between them.
    cairo_rectangle(cr, -27, 42.5, 24, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Rings rather than discs, so the bat and body stay visible through them: white for a ball leaving
// the bat, orange for one on the bat, magenta for one on the body.
void balls(cairo_t* cr, double ox, double oy, double s, const std::vector<Ball>& list) {
    cairo_save(cr);
    cairo_translate(cr, ox - LEFT * s, oy - TOP * s);
    cairo_scale(cr, s, s);
    cairo_set_line_width(cr, 0.9);
    for (const Ball& b : list) {
        if (b.kind == Kind::AfterBat)
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        else if (b.kind == Kind::Bat)
            cairo_set_source_rgba(cr, 1, 0.45, 0.1, 0.95);
        else
            cairo_set_source_rgba(cr, 1, 0.2, 0.9, 0.9);
        cairo_arc(cr, b.x, b.y, b.w / 2, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Leaves the clip stopped at the given frame. The bitmap is already rendered at scale s, so it is
// painted without cairo_scale; its offsets place it relative to the flight origin of the cell.
void figure(cairo_t* cr, MovieClip& clip, int frame, double ox, double oy, double s) {
    clip.gotoAndStop(frame);
    BitmapFrame f = convertDisplayObjectToBitmap(clip, s, s);
    cairo_set_source_surface(cr, f.bitmapData->cairoSurface(), ox - LEFT * s + f.offsetX, oy - TOP * s + f.offsetY);
    cairo_paint(cr);
}

// The ball where an approach flight has it when it reaches the bat.
Ball atBat(const Timelines::Timeline& t, double time, Kind kind) {
    // Finds the first key frame at or after the time and blends from the one before it. With
    // frames at 0 and 10 and a time of 4, f is 0.4, so x going from 20 to 30 gives 24. A time past
    // the end falls through to the last key frame; the timeline must not be empty.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].time < time) continue;
        const BallFrame &a = t[i - 1], &b = t[i];
        // From the second pass on, the earlier frame lies strictly before the time, so the divisor
        // is positive even when key frames share a time. On the first pass it relies on the first
        // two times being different.
        const double f = (time - a.time) / (b.time - a.time);
        return {a.ballX + (b.ballX - a.ballX) * f, a.ballY + (b.ballY - a.ballY) * f,
                a.ballWidth + (b.ballWidth - a.ballWidth) * f, kind};
    }
    return {t.back().ballX, t.back().ballY, t.back().ballWidth, kind};
}

// Gathers two sets for one stroke: the approach flights it can meet, placed at the moment of
// contact, and the first key frame of each flight that results from it.
std::vector<Ball> ballsOf(const std::string& stroke) {
    std::vector<Ball> out;
    for (const Timelines::Entry& e : Timelines::entries()) {
        if (!e.name.starts_with("C_")) continue;
        // std::stoi reads the digits after "C_" and throws if there are none. Integer division by
        // 1000 later picks the timing row, so 2013 would use row 2.
        const int id = std::stoi(std::string(e.name.substr(2)));
        const Strokes::StrokeRow* row = Strokes::hitRow(id);
        if (!row) continue;
        for (const ShotOutcome& o : *row) {
            if (o.outcome == ShotOutcome::BALL_MISSES) continue;
            // An outcome counts only if it lists this stroke. One approach can therefore be added
            // more than once, for instance as both a bat and a body hit.
            if (std::find(o.shots.begin(), o.shots.end(), stroke) == o.shots.end()) continue;
            const auto& h = Strokes::HIT_START_ARRAY[std::size_t(id / 1000)];
            // The two timing values add up to the moment the ball reaches the bat, the same sum
            // that approaches uses.
            out.push_back(atBat(*e.timeline, h[0] + h[1], o.outcome == ShotOutcome::BALL_HITS_BAT ? Kind::Bat : Kind::Body));
        }
    }
    // A stroke without results simply adds nothing, and names that have no timeline are passed
    // over.
    auto it = Strokes::shotResults.find(stroke);
    if (it != Strokes::shotResults.end())
        for (const auto& cell : it->second)
            for (std::string_view name : cell)
                if (const Timelines::Timeline* t = Timelines::find(name))
                    out.push_back({(*t)[0].ballX, (*t)[0].ballY, (*t)[0].ballWidth, Kind::AfterBat});
    return out;
}

// Every approach as the ball animator draws it, beneath the batsman: filled
// balls up to 80% of the way to the bat (the part he must leave in sight),
// and the rest of the way fainter; thin rings over him show what he hides.
// The machine's eye and mouth are ringed where they stand behind him.
void approaches(cairo_t* cr, double s, bool rings) {
    cairo_save(cr);
    cairo_translate(cr, -LEFT * s, -TOP * s);
    cairo_scale(cr, s, s);
    namespace SP = StadiumPlaces;
    // The machine's place is given in design-area coordinates, while everything drawn here is in
    // flight units, so it has to be converted first.
    const SP::Point eye = SP::designToFlight(
        {SP::machineFoot.x + SP::machineEyeFromFoot.x, SP::machineFoot.y + SP::machineEyeFromFoot.y});
    cairo_set_line_width(cr, 0.6);
    for (const Timelines::Entry& e : Timelines::entries()) {
        if (!e.name.starts_with("C_")) continue;
        const int id = std::stoi(std::string(e.name.substr(2)));
        const auto& h = Strokes::HIT_START_ARRAY[std::size_t(id / 1000)];
        const double toBat = h[0] + h[1];
        // Takes 21 samples from release to bat. With a contact time of 30, step 16 falls at 24,
        // the last of the stronger ones. The Kind passed to atBat has no effect here, as the
        // colours are set directly.
        for (int k = 0; k <= 20; ++k) {
            const Ball b = atBat(*e.timeline, toBat * k / 20, Kind::Bat);
            const bool early = k <= 16;
            if (rings)
                cairo_set_source_rgba(cr, 1, 0.2, 0.2, early ? 0.9 : 0.35);
            else
                cairo_set_source_rgba(cr, 1, 0.85, 0.2, early ? 0.95 : 0.35);
            cairo_arc(cr, b.x, b.y, b.w / 2, 0, 2 * M_PI);
            if (rings)
                cairo_stroke(cr);
            else
                cairo_fill(cr);
        }
    }
    if (rings) {
        cairo_set_source_rgba(cr, 0.2, 0.9, 1, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_arc(cr, eye.x, eye.y, 9, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, SP::releasePoint.x, SP::releasePoint.y, 3.6, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The result is a bool so that callers can add it straight to their count of pictures.
bool write(cairo_surface_t* surface, const std::filesystem::path& file) {
    const bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
    return ok;
}

}  // namespace

// Counts only pictures that were really written. Names without a registered symbol are skipped, so
// the sheets can be made while some drawings are absent.
int writeBatsmanSheets(const std::filesystem::path& out) {
    static const char* const NAMES[] = {"Stance",  "Cut0",     "Glance0",  "Hook0",     "Offdrive0", "Pull0",
                                        "Swab0",   "Sweep0",   "HeadBlow", "Wave",      "Celebrate", "Sad"};
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int files = 0;
    for (const char* name : NAMES) {
        if (!SymbolLibrary::has(name)) continue;
        std::unique_ptr<MovieClip> clip = SymbolLibrary::createClip(name);
        // A trailing 0 in the name is what marks a stroke; the full name, digit included, is then
        // looked up in the stroke tables.
        const bool stroke = std::string(name).ends_with("0");
        const std::vector<Ball> flightBalls = stroke ? ballsOf(name) : std::vector<Ball>{};
        // At most ten columns, with the rows rounded up: 23 frames give 10 columns and 3 rows. The
        // clip needs at least one frame, since the column count is a divisor.
        const int n = clip->totalFrames(), columns = std::min(n, 10), rows = (n + columns - 1) / columns;
        const double s = 1.1;
        const int cw = int((RIGHT - LEFT) * s), ch = int((BOTTOM - TOP) * s);
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw * columns, ch * rows);
        cairo_t* cr = cairo_create(sheet);
        for (int k = 1; k <= n; ++k) {
            // Frames count from 1 and cells from 0: frame 12 of a ten-column sheet goes to column
            // 1, row 1, at pixel (209, 357).
            const double ox = ((k - 1) % columns) * cw, oy = ((k - 1) / columns) * ch;
            cairo_save(cr);
            // The clip region stops a wide swing from spilling into the neighbouring cells; the
            // restore at the end of the pass lifts it again.
            cairo_rectangle(cr, ox, oy, cw, ch);
            cairo_clip(cr);
            ground(cr, ox, oy, s);
            figure(cr, *clip, k, ox, oy, s);
            stumps(cr, ox, oy, s);
            // Frame 12 is the contact frame for every stroke; the large picture below uses the
            // same number, so the two must change together.
            if (stroke && k == 12) balls(cr, ox, oy, s, flightBalls);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 13);
            cairo_move_to(cr, ox + 5, oy + 16);
            cairo_show_text(cr, std::to_string(k).c_str());
            cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
            cairo_rectangle(cr, ox + 0.5, oy + 0.5, cw - 1, ch - 1);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        files += write(sheet, out / (std::string(name) + ".png"));
        cairo_surface_destroy(sheet);
        // A stroke shorter than 12 frames has no contact frame to enlarge.
        if (stroke && n >= 12) {
            const double big = 3;
            cairo_surface_t* check =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int((RIGHT - LEFT) * big), int((BOTTOM - TOP) * big));
            cairo_t* c = cairo_create(check);
            ground(c, 0, 0, big);
            figure(c, *clip, 12, 0, 0, big);
            stumps(c, 0, 0, big);
            balls(c, 0, 0, big, flightBalls);
            cairo_destroy(c);
            files += write(check, out / (std::string(name) + "_contact.png"));
            cairo_surface_destroy(check);
        }
        if (std::string(name) == "Stance") {
            const double big = 3;
            cairo_surface_t* sight =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int((RIGHT - LEFT) * big), int((BOTTOM - TOP) * big));
            cairo_t* c = cairo_create(sight);
            ground(c, 0, 0, big);
            // Called twice around the figure: the filled balls go beneath him and are covered
            // where he stands, then the rings go on top and show the covered ones too.
            approaches(c, big, false);
            figure(c, *clip, 1, 0, 0, big);
            stumps(c, 0, 0, big);
            approaches(c, big, true);
            cairo_destroy(c);
            files += write(sight, out / "Stance_sight.png");
            cairo_surface_destroy(sight);
        }
    }
    return files;
}
