/*
 * Builds the help pictures out of one table, whose entries each hold a symbol name, a title, lines
 * of text and the functions that draw the picture. Registration hands the symbol library a factory
 * for each entry, and the factory calls one common builder. That builder paints the panel, the
 * rule and the footer strip into the clip itself, then adds title, picture, lines and prompt as
 * named children. The shot input chosen at registration travels with each factory and decides the
 * wording, the controls shown and the form of the prompt. The prompt before the bonus has a
 * smaller builder of its own.
 */
#include "art/help/HelpArt.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/Draw.hpp"
#include "art/help/HelpKit.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

namespace {
using HelpKit::PICTURE_CENTRE_Y;
// Pictures place their parts as offsets from this height, with y growing downwards. It is -70, so
// a pitch that reaches CY + 48 ends at -22, above the highest first line of text at -14.
constexpr double CY = PICTURE_CENTRE_Y;

// What a help picture says and shows. A line that starts with '!' is drawn in
// the accent colour: the one thing to remember. The lines speak of the keys;
// a help that shows the shot controls draws them for the input played.
struct Help {
    // Used for registration, for naming the clip and for the lookup in buttonLines. A spelling
    // that differs there raises no error: the touch build just shows the keyboard lines.
    const char* symbol;
    const char* title;
    std::vector<std::string> lines;
    // Called without a check, so every entry must supply one; an empty std::function would throw.
    std::function<void(Sprite& picture)> draw;
    // Optional: entries that leave it out get an empty function, which build tests for before
    // calling.
    std::function<void(Sprite& picture, ShotInput input)> controls = {};
};

// The lines of the helps that speak of the keys, as a touch screen's buttons
// have them. Every ball at the stumps is met by the left stroke, every wide
// one by the right.
const std::map<std::string, std::vector<std::string>>& buttonLines() {
    // Built on the first call and kept until the program ends, so build may hold references into
    // it. A help without an entry here keeps its own lines for both inputs.
    static const std::map<std::string, std::vector<std::string>> lines = {
        {"HelpIntro",
         {"Bat against the Dedivivize!", "Tap a button as the ball reaches you:",
          "left at the stumps, right when it's wide.", "!Hit sixes, and don't lose your 3 lives!"}},
        {"HelpHitting",
         {"Tap a button as the ball reaches you:", "left at the stumps, right when it's wide.",
          "!Too early or too late, and you miss!"}},
    };
    return lines;
}

// The two shot controls at either side of a picture, each with the ball it
// suits beneath it.
void shotControls(Sprite& p, ShotInput input) {
    // The three arrays run in parallel, with index 0 the left side. The names also prefix the
    // children's names, giving leftSuits, rightButton and so on.
    const double x[] = {-150, 150};
    const char* names[] = {"left", "right"};
    const char* suits[] = {"AT THE STUMPS", "WIDE"};
    for (int i = 0; i < 2; ++i) {
        if (input == ShotInput::keys) {
            Icons::arrowKey(p.graphics(), x[i], CY, 46, i == 0);
        } else {
            // Fetched by name from the symbol library, where registerControlsSymbols puts both
            // buttons.
            DisplayObject& button = SymbolKit::instance(p, i == 0 ? "TouchControlButtonLeft" : "TouchControlButtonRight",
                                                        std::string(names[i]) + "Button");
            // Brings the button down to the size of a key: a face of radius 36 becomes 23.4, so it
            // is about 47 across against the key's 46, and the caption at CY + 30 clears either
            // one.
            button.setScaleX(0.65);
            button.setScaleY(0.65);
            button.setX(x[i]);
            button.setY(CY);
        }
        HelpKit::centredText(p, std::string(names[i]) + "Suits", suits[i], 12, Palette::METAL_LIGHT, x[i], CY + 30);
    }
}

// Lists the three paces with one lit. `current` counts from 1, so 2 lights MEDIUM, and a value
// outside 1 to 3 lights none. Rows are 30 apart, measured from the centre of the first.
void paceLegend(Sprite& pic, double x, double top, int current) {
    const char* names[] = {"SLOW", "MEDIUM", "FAST"};
    const std::uint32_t colours[] = {Icons::EYE_SLOW, Icons::EYE_MEDIUM, Icons::EYE_FAST};
    Graphics& g = pic.graphics();
    for (int i = 0; i < 3; ++i) {
        bool on = i + 1 == current;
        double cy = top + i * 30;
        if (on) {
            g.beginFill(0xFFFFFF, 0.1);
            // The last argument is the corner diameter, as in HelpKit::panel, so 26 on a bar 26
            // high gives it fully round ends.
            g.drawRoundRect(x - 16, cy - 13, 150, 26, 26);
            g.endFill();
        }
        g.beginFill(colours[i], on ? 1 : 0.55);
        g.drawCircle(x, cy, on ? 9 : 7);
        g.endFill();
        TextField& t = HelpKit::text(pic, std::string("pace") + names[i], names[i], on ? 17 : 14,
                                     on ? Palette::TEXT_WHITE : Palette::METAL_LIGHT, x + 18, 0);
        // The height depends on the size, which differs for the lit row, so the field is made at 0
        // and centred on its dot once it can be measured.
        t.setY(cy - t.textHeight() / 2);
        if (!on) t.setAlpha(0.7);
    }
}

// Colour and pace arrive separately and have to agree: the eye takes `colour`, while the legend
// picks its lit row from `pace`. Starting the legend at CY - 30 sets its middle row level with the
// eye.
void paceHelp(Sprite& pic, std::uint32_t colour, int pace) {
    Icons::eye(pic.graphics(), -75, CY, 40, colour);
    paceLegend(pic, 40, CY - 30, pace);
}

// Lays three strokes along the same line, the widest and faintest first, so that the narrow core
// ends up on top of its halo. Only the last pass, at 0.95, exceeds 0.9 and takes the pale colour.
void laser(Graphics& g, double x0, double y0, double x1, double y1) {
    for (auto [w, a] : {std::pair{9.0, 0.18}, std::pair{5.0, 0.35}, std::pair{2.0, 0.95}}) {
        g.lineStyle(w, a > 0.9 ? 0xFFD0D0 : Icons::EYE_FAST, a);
        g.moveTo(x0, y0);
        g.lineTo(x1, y1);
    }
    // Ends the beam's stroke, which would otherwise carry over to whatever is drawn next into the
    // same Graphics.
    g.lineStyle(0);
}

// The table of helps. It is static and const, so its elements never move; the factories made in
// registerHelpSymbols keep references to them and rely on that.
const std::vector<Help>& helps() {
    static const std::vector<Help> all = {
        {"HelpIntro", "WELCOME TO LOFTWHACK",
         {"Bat against the Dedivivize!", "Press \u2190 or \u2192 as the ball reaches you:",
          "\u2190 at the stumps, \u2192 when it's wide.", "!Hit sixes, and don't lose your 3 lives!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::machine(g, -105, CY + 6, 0.5, Icons::EYE_MEDIUM);
             // Speed lines go down before their ball, with the same centre and radius, so the ball
             // covers the place where they meet it. The other pictures keep this order too.
             Icons::speedLines(g, 30, CY - 4, 9, M_PI + 0.12);
             Icons::ball(g, 30, CY - 4, 9);
             Icons::bat(g, 150, CY - 50, 100, 1.95);
         }},
        {"HelpHitting", "HITTING",
         {"Press \u2190 or \u2192 as the ball reaches you:", "\u2190 at the stumps, \u2192 when it's wide.",
          "!Too early or too late, and you miss!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::speedLines(g, -30, CY + 6, 12, M_PI + 0.35);
             Icons::ball(g, -30, CY + 6, 12);
             Icons::bat(g, 72, CY - 48, 100, 1.9);
         },
         shotControls},
        {"HelpLifeLost", "LIFE LOST",
         {"You're out, and one light goes dark.", "Lose all three and the game is over.",
          "!Hit a super ball for six to win one back!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::lifeLight(g, -70, CY, 22, true);
             Icons::lifeLight(g, 0, CY, 22, true);
             // False for the light just lost. HelpLifeGained draws the same place with true and a
             // radius of 26, which makes the light won back the largest of the three.
             Icons::lifeLight(g, 70, CY, 22, false);
             TextField& t = HelpKit::centredText(p, "minusOne", "\u22121", 26, 0xFF5A4A, 125, CY - 46);
             (void)t;
         }},
        {"HelpLifeGained", "EXTRA LIFE!",
         {"A six off the super ball wins a life.", "You can hold up to three lives.", "!Keep hitting sixes!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::lifeLight(g, -70, CY, 22, true);
             Icons::lifeLight(g, 0, CY, 22, true);
             Icons::lifeLight(g, 70, CY, 26, true);
             Icons::star(g, 100, CY - 28, 9, 3.5, 0xFFFFFF);
             Icons::star(g, 42, CY - 30, 6, 2.4, 0xFFFFFF, 0.85);
             HelpKit::centredText(p, "plusOne", "+1", 26, Palette::ACCENT, 130, CY - 50);
         }},
        {"HelpSuperBallLife", "SUPER BALL",
         {"The last ball of this over is a super ball.", "!Hit it for six to win back a life!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::superBall(g, -10, CY + 4, 20);
             HelpKit::centredText(p, "arrow", "\u2192", 34, Palette::TEXT_WHITE, 68, CY - 22);
             Icons::lifeLight(g, 130, CY, 24, true);
             HelpKit::centredText(p, "plusOne", "+1", 22, Palette::ACCENT, 170, CY - 50);
         }},
        {"HelpSuperBallSSS", "SUPER BALL",
         {"The last ball of this over is a super ball.", "!Hit it for six to play Rizor Odevu Dezirod:",
          "30 balls in 60 seconds!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::superBall(g, -30, CY + 4, 20);
             HelpKit::centredText(p, "arrow", "\u2192", 34, Palette::TEXT_WHITE, 45, CY - 22);
             Icons::stopwatch(g, 120, CY + 4, 36, 0.0, false);
             // Text is placed by its top edge, so the digits start 13 above the dial's centre at
             // CY + 4, roughly half the height of a line of this size.
             HelpKit::centredText(p, "sixty", "60", 22, Palette::STAND_DARK, 120, CY - 9);
         }},
        {"HelpSuperSixtySecs", "RIZOR ODEVU DEZIROD",
         {"30 balls in 60 seconds: hit them all!", "No stumps, so you can't be out.", "!Every run counts: score big!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::stopwatch(g, -110, CY + 4, 40, 0.75, false);
             HelpKit::centredText(p, "sixty", "60", 22, Palette::STAND_DARK, -110, CY - 9);
             // Position across, offset from CY and radius of four balls, read in parallel. Both
             // the radius and the offset grow from left to right, so the row seems to come nearer:
             // the last ball is at (160, CY + 20) with radius 13. A fifth ball needs an entry in
             // all three arrays and a new loop count.
             const double bx[] = {-25, 30, 92, 160}, by[] = {-28, -14, 2, 20}, br[] = {7, 9, 11, 13};
             for (int i = 0; i < 4; ++i) {
                 Icons::speedLines(g, bx[i], CY + by[i], br[i], M_PI + 0.25);
                 Icons::ball(g, bx[i], CY + by[i], br[i]);
             }
         }},
        {"HelpSlow", "SLOW OVER",
         {"The machine's eye glows blue:", "slow balls this over.", "!Wait for the ball before you press!"},
         [](Sprite& p) { paceHelp(p, Icons::EYE_SLOW, 1); }},
        {"HelpMedium", "MEDIUM OVER",
         {"The machine's eye glows green:", "medium-pace balls this over.", "!Press as the ball reaches you!"},
         [](Sprite& p) { paceHelp(p, Icons::EYE_MEDIUM, 2); }},
        {"HelpFast", "FAST OVER",
         {"The machine's eye glows red:", "fast balls this over!", "!Be quick: the ball is on you at once!"},
         [](Sprite& p) { paceHelp(p, Icons::EYE_FAST, 3); }},
        {"HelpPraco", "ROVIVIDEDA",
         {"The Rovivideda lights up", "where each ball will bounce.", "!Watch it to time your shot!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // The gradient spans the same heights as the polygon, so the shade falls at the far
             // end and the sand at the near one. Widening from 84 to 240 gives the pitch its
             // perspective.
             g.beginGradientFill(Draw::vertical(CY - 48, CY + 48, Palette::PITCH_SHADE, Palette::PITCH_SAND));
             Draw::polygon(g, {{-42, CY - 48}, {42, CY - 48}, {120, CY + 48}, {-120, CY + 48}});
             g.endFill();
             g.beginFill(Palette::LINE_WHITE, 0.8);
             Draw::polygon(g, {{-50, CY + 30}, {50, CY + 30}, {52, CY + 33}, {-52, CY + 33}});
             g.endFill();
             Icons::bounceMarker(g, 0, CY + 2, 34);
             // The ball's path: down the pitch onto the marker, then up at the batsman.
             auto dotted = [&g](Draw::P from, Draw::P to, double lift, int dashes) {
                 // The point a fraction t along the path: the straight line, raised by a sine that
                 // is zero at both ends and full at halfway. The ends are therefore hit exactly,
                 // whatever the lift. On the first leg t = 0.5 gives (-4, CY - 27), the midpoint
                 // CY - 21 raised by 6.
                 auto at = [&](double t) {
                     return Draw::P{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - lift * std::sin(t * M_PI)};
                 };
                 g.lineStyle(2.5, 0xFFFFFF, 0.8);
                 for (int i = 0; i < dashes; ++i) {
                     // Each dash fills the stretch from 0.15 to 0.65 of its share of the path, so
                     // dashes and gaps are equally long in t. With five dashes the first runs from
                     // t = 0.03 to 0.13.
                     Draw::P a = at((i + 0.15) / dashes), b = at((i + 0.65) / dashes);
                     g.moveTo(a.x, a.y);
                     g.lineTo(b.x, b.y);
                 }
                 g.lineStyle(0);
             };
             // Both legs meet at (0, CY + 2), the centre of the bounce marker. If the marker
             // moves, the end of the first leg and the start of the second must move with it.
             dotted({-8, CY - 44}, {0, CY + 2}, 6, 5);
             dotted({0, CY + 2}, {52, CY - 16}, 14, 4);
             Icons::ball(g, -8, CY - 46, 5);
             // Straight below the near ball but 46 units lower, which makes the ball look
             // airborne.
             Icons::shadow(g, 60, CY + 26, 22);
             Icons::ball(g, 60, CY - 20, 11);
         }},
        {"HelpNoStumps", "NO STUMPS",
         {"No stumps this over:", "you can't be out!", "!Even an edge scores 2 runs."},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::stumps(g, 0, CY + 40, 46, 82);
             // Drawn last so that the sign crosses the stumps instead of hiding behind them.
             Icons::noSign(g, 0, CY, 50);
         }},
        {"HelpGoldenBalls", "GOLDEN BALLS",
         {"Every run counts six!", "A four scores 24, a six scores 36.", "!Hit every golden ball!"},
         [](Sprite& p) {
             Icons::goldenBall(p.graphics(), -50, CY, 30);
             HelpKit::centredText(p, "timesSix", "\u00d76", 54, Palette::GOLD, 70, CY - 34);
         }},
        {"HelpBaseball", "BASEBALLS",
         {"The machine pitches fast baseballs.", "!Hit one for six: a home run!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::speedLines(g, 0, CY, 30, M_PI - 0.15);
             Icons::baseball(g, 0, CY, 30);
         }},
        {"HelpEvilEye", "EVIL EYE",
         {"The Dedivivize gives you the evil eye", "and its lasers light up the stadium.",
          "!Don't flinch: keep your eye on the ball!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // Both beams start at the centre of the eye, which is drawn after them and covers the
             // point where they join.
             laser(g, 0, CY, -170, CY + 46);
             laser(g, 0, CY, 170, CY + 40);
             Icons::eye(g, 0, CY, 42, Icons::EYE_FAST, Icons::EyeMood::EVIL);
         }},
        {"HelpGlow", "GLOW BALLS",
         {"Lights out! The stadium goes dark,", "but the ball still glows.", "!Follow the glow and hit it!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // The stadium in the dark: pitch, stumps and machine barely seen.
             g.beginFill(0x000000, 0.9);
             g.drawRoundRect(-170, CY - 50, 340, 100, 24);
             g.endFill();
             g.beginGradientFill(Draw::vertical(CY - 30, CY + 50, Palette::PITCH_SHADE, Palette::PITCH_SAND));
             Draw::polygon(g, {{-26, CY - 30}, {26, CY - 30}, {74, CY + 50}, {-74, CY + 50}});
             g.endFill();
             Icons::machine(g, 0, CY - 26, 0.2, Icons::EYE_FAST);
             Icons::stumps(g, -125, CY + 38, 26, 48);
             // A veil over the whole scene: at 0.8 it leaves a fifth of the brightness of all that
             // was drawn before it. The ball and its shadow come afterwards and keep their full
             // strength. The rectangle and corners repeat those of the backdrop, so no brighter
             // edge shows around it.
             g.beginFill(0x000000, 0.8);
             g.drawRoundRect(-170, CY - 50, 340, 100, 24);
             g.endFill();
             Icons::shadow(g, 42, CY + 38, 30, 0.6);
             Icons::glowBall(g, 42, CY - 2, 12);
         }},
        {"HelpHiddenRandom", "HIDDEN SPEED",
         {"The machine hides its pace:", "any ball may be slow, medium or fast.", "!Watch the ball, not the eye!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::eye(g, -80, CY, 40, Icons::EYE_HIDDEN, Icons::EyeMood::CLOSED);
             const std::uint32_t colours[] = {Icons::EYE_SLOW, Icons::EYE_MEDIUM, Icons::EYE_FAST};
             for (int i = 0; i < 3; ++i) {
                 // Centres fall at 30, 80 and 130, so the ANY PACE caption at 80 sits under the
                 // middle dot.
                 double x = 30 + i * 50;
                 g.beginFill(colours[i]);
                 g.drawCircle(x, CY - 12, 17);
                 g.endFill();
                 // The digit gives each child its own name, query1 to query3. The top is set on
                 // the next line, once the height is known.
                 TextField& q = HelpKit::centredText(p, std::string("query") + char('1' + i), "?", 22,
                                                     Palette::TEXT_WHITE, x, 0);
                 q.setY(CY - 12 - q.textHeight() / 2);
             }
             HelpKit::centredText(p, "anyPace", "ANY PACE", 16, Palette::METAL_LIGHT, 80, CY + 14);
         }},
        {"HelpGlare", "GLARE",
         {"The floodlights glare in your eyes.", "!Watch the ball!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             Icons::floodlight(g, -40, CY - 14, 0.55, true, 66);
             Icons::speedLines(g, 110, CY + 18, 10, M_PI + 0.3);
             Icons::ball(g, 110, CY + 18, 10);
         }},
        {"HelpGolfBalls", "GOLF BALLS",
         {"Tiny golf balls this over:", "only a well-timed shot will score.", "!Time it right and it flies for six!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // Next to a cricket ball, to show how small it is.
             Icons::ball(g, -90, CY, 32);
             HelpKit::centredText(p, "arrow", "\u2192", 34, Palette::TEXT_WHITE, -12, CY - 22);
             Icons::speedLines(g, 80, CY + 4, 14, M_PI - 0.15);
             Icons::golfBall(g, 80, CY + 4, 14);
         }},
        {"HelpInvisiBalls", "INVISIBLE BALLS",
         {"You can't see the ball this over,", "only its shadow on the ground.", "!Follow the shadow and hit!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // Only the shadow comes down the pitch.
             g.beginGradientFill(Draw::vertical(CY - 48, CY + 48, Palette::PITCH_SHADE, Palette::PITCH_SAND));
             Draw::polygon(g, {{-42, CY - 48}, {42, CY - 48}, {120, CY + 48}, {-120, CY + 48}});
             g.endFill();
             // One shadow at three moments: radius and opacity grow from 12 and 0.3 to 40 and 0.8
             // as it comes down the pitch. The ghost ball shares the x of the last one, so it
             // hovers right above it.
             Icons::shadow(g, -30, CY - 38, 12, 0.3);
             Icons::shadow(g, -20, CY - 12, 20, 0.5);
             Icons::shadow(g, 4, CY + 30, 40, 0.8);
             Icons::ghostBall(g, 4, CY - 6, 16);
         }},
        {"HelpBigStumps", "BIG STUMPS",
         {"The stumps are huge this over.", "!Miss and you are out!"},
         [](Sprite& p) {
             Graphics& g = p.graphics();
             // A small set first, to give the scale: the big one is 90 high against 42, a little
             // over twice as tall.
             Icons::stumps(g, -95, CY + 40, 24, 42);
             HelpKit::centredText(p, "arrow", "\u2192", 34, Palette::TEXT_WHITE, -38, CY - 8);
             Icons::stumps(g, 50, CY + 42, 70, 90);
         }},
    };
    return all;
}

// Makes a fresh clip on each call and passes its ownership to the caller. The table entry is only
// read, so the same help can be built any number of times.
std::unique_ptr<DisplayObject> build(const Help& h, ShotInput input) {
    auto c = SymbolKit::clip(h.symbol, 1, {});
    // Presses pass through the picture to the shot buttons beneath it.
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    HelpKit::panel(c->graphics(), HelpKit::PANEL, 18);
    Graphics& g = c->graphics();
    g.beginFill(Palette::ACCENT, 0.55);
    g.drawRect(-150, HelpKit::TITLE_TOP + 40, 300, 2);
    g.endFill();
    // The prompt's strip along the bottom of the panel.
    const Rectangle& pr = HelpKit::PANEL;
    // Inset by 2 so that the panel's rim stays uncovered. With PANEL as it is, the strip runs from
    // -213 to 213 across and from 84 to 124 down. Its top is square and its lower corners turn
    // within 16 units, the panel's 18 less the inset.
    g.beginFill(0x000000, 0.35);
    g.moveTo(pr.x + 2, HelpKit::FOOTER_TOP);
    g.lineTo(pr.right() - 2, HelpKit::FOOTER_TOP);
    g.lineTo(pr.right() - 2, pr.bottom() - 18);
    g.cubicCurveTo(pr.right() - 2, pr.bottom() - 6, pr.right() - 8, pr.bottom() - 2, pr.right() - 18, pr.bottom() - 2);
    g.lineTo(pr.x + 18, pr.bottom() - 2);
    g.cubicCurveTo(pr.x + 8, pr.bottom() - 2, pr.x + 2, pr.bottom() - 6, pr.x + 2, pr.bottom() - 18);
    g.lineTo(pr.x + 2, HelpKit::FOOTER_TOP);
    g.endFill();

    std::string title = h.title;
    double titleSize = HelpKit::TITLE_SIZE;
    TextField& t = HelpKit::centredText(*c, "title", title, titleSize, Palette::ACCENT, 0, HelpKit::TITLE_TOP);
    // A long title steps down a size so that it stays inside the panel.
    while (t.textWidth() > HelpKit::PANEL.width - 40 && titleSize > 16) {
        titleSize -= 1;
        t.setSize(titleSize);
        t.setY(HelpKit::TITLE_TOP + (HelpKit::TITLE_SIZE - titleSize) * 0.6);
        t.setX(-t.textWidth() / 2);
    }

    auto& picture = SymbolKit::part(*c, "picture", std::make_unique<Sprite>());
    // The sprite is left at the clip's origin, so pictures use the panel's own coordinates. The
    // controls go into the same sprite after the picture and share its names.
    h.draw(picture);
    if (h.controls) h.controls(picture, input);

    const auto touch = buttonLines().find(h.symbol);
    // Button wording is taken only when buttons are in play and the help has an entry; otherwise
    // the table's lines stand. Either way this refers to static data and copies nothing.
    const std::vector<std::string>& lines =
        input == ShotInput::buttons && touch != buttonLines().end() ? touch->second : h.lines;
    // Three lines fill the room between the picture and the prompt; a fourth
    // closes them up.
    const double spacing = lines.size() > 3 ? HelpKit::LINE_SPACING * 0.82 : HelpKit::LINE_SPACING;
    // Centres fewer than three lines in the room for three: two lines start at 4 and 32 instead of
    // -10 and 18. The cast matters, because the unsigned size would wrap round in 3 - 4.
    double top = HelpKit::LINES_TOP + (3 - double(lines.size())) * spacing / 2;
    // Four lines start at -14 and are 22.96 apart, so the last begins near 55, still above the
    // footer at 84.
    if (lines.size() > 3) top = HelpKit::LINES_TOP - 4;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A copy, since the mark is cut off below and the table must keep it for the next build.
        std::string line = lines[i];
        bool accent = !line.empty() && line[0] == '!';
        if (accent) line.erase(0, 1);
        HelpKit::centredText(*c, "line" + std::to_string(i + 1), line, HelpKit::LINE_SIZE,
                             accent ? Palette::ACCENT : Palette::TEXT_WHITE, 0, top + i * spacing);
    }
    auto& prompt = SymbolKit::part(*c, "prompt", std::make_unique<Sprite>());
    HelpKit::pressToPlay(prompt, 0, HelpKit::FOOTER_CENTRE_Y, 15, input == ShotInput::buttons, "PLAY");
    return c;
}

// The click-to-play prompt before a bonus whose help has been seen: a short
// reminder of what is coming, and the keys to start it.
std::unique_ptr<DisplayObject> overPrefix(ShotInput input) {
    // Laid out by hand for PROMPT_PANEL, which runs from -80 to 80. There is no shrinking loop as
    // in build, so a longer title has to be checked against the panel's width of 380.
    auto c = SymbolKit::clip("OverPrefix", 1, {});
    // Set on the clip and its children, as in build, so that presses reach the shot buttons here
    // too.
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    HelpKit::panel(c->graphics(), HelpKit::PROMPT_PANEL, 18);
    HelpKit::centredText(*c, "title", "RIZOR ODEVU DEZIROD", 26, Palette::ACCENT, 0, -66);
    HelpKit::centredText(*c, "line1", "30 balls in 60 seconds. No stumps!", 17, Palette::TEXT_WHITE, 0, -18);
    auto& prompt = SymbolKit::part(*c, "prompt", std::make_unique<Sprite>());
    HelpKit::pressToPlay(prompt, 0, 44, 16, input == ShotInput::buttons, "START");
    return c;
}
}  // namespace

void registerHelpSymbols(ShotInput input) {
    // `h` is a reference into the static table, so capturing it by reference binds to the entry
    // and not to something that ends with the loop. `input` is a parameter and gone after the
    // return, so it is copied.
    for (const Help& h : helps()) SymbolLibrary::registerSymbol(h.symbol, [&h, input] { return build(h, input); });
    SymbolLibrary::registerSymbol("OverPrefix", [input] { return overPrefix(input); });
}
