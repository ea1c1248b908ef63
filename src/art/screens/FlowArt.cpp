/*
 * Draws the two title pictures, the round pause button and the pause menu as clips built from
 * vector shapes and text. Painting runs from back to front, so the order of the calls decides what
 * covers what. Scenery goes into a clip's own graphics; the parts that stand in front of it are
 * added afterwards as named children. The pictures and the menu's veil take their bounds from
 * SPLASH, so a change there moves their edges together. The sound switch differs from the rest: a
 * frame function repaints it whenever its state changes.
 */
#include "art/screens/FlowArt.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Draw.hpp"
#include "art/screens/FlowLayout.hpp"
#include "art/help/HelpKit.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/SymbolKit.hpp"

namespace {
using FlowLayout::SPLASH;

// A text with a dark outline and a light top edge, for the big titles.
void outlinedTitle(DisplayObjectContainer& parent, const std::string& name, const std::string& content, double size,
                   double cx, double top, std::uint32_t fill, std::uint32_t edge, std::uint32_t outline, double spread) {
    auto& group = SymbolKit::part(parent, name, std::make_unique<Sprite>());
    // The first copy serves twice: its width gives the x that centres the title on cx, and it then
    // stays at the back as the soft shadow, moved right and down.
    TextField& probe = HelpKit::text(group, "shadow", content, size, 0x000000, 0, 0);
    double x = cx - probe.textWidth() / 2;
    probe.setX(x + spread * 0.6);
    probe.setY(top + spread * 1.6);
    probe.setAlpha(0.55);
    // Sixteen copies in steps of 22.5 degrees stand on a circle of radius spread and merge into an
    // outline. At a spread of 3.6, neighbours lie about 1.4 units apart, close enough to leave no
    // notches; a much wider spread would need more copies.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        HelpKit::text(group, "outline" + std::to_string(i), content, size, outline, x + spread * std::cos(a),
                      top + spread * std::sin(a));
    }
    // The edge copy lies higher than the face that covers it, so only a rim shows along the
    // letters' tops: at a spread of 3.6, 1.26 up and 0.72 down leave about 2 units.
    HelpKit::text(group, "edge", content, size, edge, x, top - spread * 0.35);
    HelpKit::text(group, "face", content, size, fill, x, top + spread * 0.2);
}

// Letters set one by one with room between them.
void spacedWord(DisplayObjectContainer& parent, const std::string& name, const std::string& word, double size,
                std::uint32_t colour, double cx, double top, double spacing) {
    auto& group = SymbolKit::part(parent, name, std::make_unique<Sprite>());
    // Setting takes two passes, since the first letter's place depends on the width of the whole
    // word. The letters are made at x 0 and measured, then moved.
    std::vector<TextField*> letters;
    double total = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The index in the name keeps repeated letters apart as children of one group.
        TextField& t = HelpKit::text(group, std::string(1, word[i]) + std::to_string(i), std::string(1, word[i]), size,
                                     colour, 0, top);
        letters.push_back(&t);
        // Room is counted between letters and not after the last, or the word would stand left of
        // centre. Eight letters at a spacing of 9 add 7 * 9 = 63.
        total += t.textWidth() + (i + 1 < word.size() ? spacing : 0);
    }
    double x = cx - total / 2;
    for (TextField* t : letters) {
        t->setX(x);
        x += t->textWidth() + spacing;
    }
}

// The studio's picture: a mountain tarn under the moon in a round badge, and its name.
std::unique_ptr<DisplayObject> twSplash() {
    auto c = SymbolKit::clip("TWSplash", 1, {});
    Graphics& g = c->graphics();
    g.beginGradientFill(Draw::radial(0, -30, 560, 0x1B2646, Palette::SKY_TOP, 1, 1));
    g.drawRect(SPLASH.x, SPLASH.y, SPLASH.width, SPLASH.height);
    g.endFill();
    // The badge's centre and radius; the moon, stars, mountains and water are placed from them,
    // but the name and the rule below have fixed places.
    const double bx = 0, by = -62, br = 72;
    g.beginGradientFill(Draw::radial(bx, by, br * 2.2, Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW, 0.22, 0));
    g.drawCircle(bx, by, br * 2.2);
    g.endFill();
    g.beginGradientFill(Draw::vertical(by - br, by + br, 0xFFE08A, Palette::GOLD_DEEP));
    g.drawCircle(bx, by, br);
    g.endFill();
    // The dark disc is 6 units smaller than the gold one under it, which leaves the gold rim. What
    // follows must stay within this inner radius of 66.
    g.beginGradientFill(Draw::vertical(by - br, by + br, 0x0E1530, 0x26355E));
    g.drawCircle(bx, by, br - 6);
    g.endFill();
    // The moon and its light.
    g.beginGradientFill(Draw::radial(bx + 26, by - 30, 30, 0xFFF4D6, 0xFFF4D6, 0.5, 0));
    g.drawCircle(bx + 26, by - 30, 30);
    g.endFill();
    g.beginFill(0xFFF4D6);
    g.drawCircle(bx + 26, by - 30, 11);
    g.endFill();
    for (auto [sx, sy] : {std::pair{-34.0, -36.0}, std::pair{-12.0, -50.0}, std::pair{-44.0, -14.0}, std::pair{6.0, -28.0}}) {
        g.beginFill(0xFFFFFF, 0.8);
        g.drawCircle(bx + sx, by + sy, 1.4);
        g.endFill();
    }
    // Mountains, within the badge.
    g.beginGradientFill(Draw::vertical(by - 20, by + 14, 0x3B4C7A, 0x18213C));
    // The foot of the range lies 14 below the centre, where the inner disc is about 64.5 wide to
    // either side, so corners at 60 and 62 stay off the rim.
    Draw::polygon(g, {{bx - 60, by + 14}, {bx - 32, by - 16}, {bx - 18, by - 4}, {bx + 4, by - 30}, {bx + 34, by + 2},
                      {bx + 44, by - 6}, {bx + 62, by + 14}});
    g.endFill();
    // Snow on the peaks.
    g.beginFill(0xE8EEF8, 0.9);
    Draw::polygon(g, {{bx - 5.5, by - 22}, {bx + 4, by - 30}, {bx + 12, by - 22.5}, {bx + 6, by - 24}, {bx + 1, by - 21}});
    Draw::polygon(g, {{bx - 36.5, by - 11.5}, {bx - 32, by - 16}, {bx - 27.5, by - 11.5}, {bx - 31, by - 13}});
    g.endFill();
    // The tarn, with the moon's path on it.
    g.beginGradientFill(Draw::vertical(by + 14, by + br, 0x22345E, 0x0B1226));
    g.moveTo(bx - 64, by + 14);
    g.lineTo(bx + 64, by + 14);
    // The angle whose sine is 14 / 66, about 12 degrees, is where the inner disc meets the
    // waterline. Running from there to its mirror image through the bottom makes the water fill
    // the disc below the line exactly.
    Draw::arc(g, bx, by, br - 6, std::asin(14.0 / (br - 6)), M_PI - std::asin(14.0 / (br - 6)), true);
    g.lineTo(bx - 64, by + 14);
    g.endFill();
    // Five bars centred under the moon, narrowing from 24 to 10 and fading from 0.7 to 0.3 as they
    // come nearer.
    for (int i = 0; i < 5; ++i) {
        double w = 24 - i * 3.5, y = by + 20 + i * 7;
        g.beginFill(0xFFF4D6, 0.7 - i * 0.1);
        g.drawRoundRect(bx + 26 - w / 2, y, w, 2.2, 2.2);
        g.endFill();
    }
    spacedWord(*c, "name", "TARNWICK", 50, Palette::TEXT_WHITE, 0, 28, 9);
    g.beginFill(Palette::ACCENT, 0.8);
    g.drawRect(-170, 100, 340, 2);
    g.endFill();
    return c;
}

// Paints from the roof's edge at -68 down to 80, where field() starts its grass; the two must
// agree on that line or a gap opens.
void stands(Graphics& g) {
    // Upper and lower tiers with their crowds, under the roof's edge.
    g.beginGradientFill(Draw::vertical(-70, 70, Palette::STAND_MID, Palette::STAND_DARK));
    Draw::polygon(g, {{SPLASH.x, -40}, {-300, -62}, {300, -62}, {SPLASH.right(), -40}, {SPLASH.right(), 72},
                      {SPLASH.x, 72}});
    g.endFill();
    g.beginFill(0x0A0D16);
    // The roof's strip follows the top of the stands, 6 units thick all along.
    Draw::polygon(g, {{SPLASH.x, -46}, {-300, -68}, {300, -68}, {SPLASH.right(), -46}, {SPLASH.right(), -40},
                      {300, -62}, {-300, -62}, {SPLASH.x, -40}});
    g.endFill();
    // The seed starts from a fixed number and steps once per seat, empty ones included, so a
    // seat's look does not hang on which seats before it were left out.
    std::uint32_t seed = 7;
    for (int row = 0; row < 11; ++row) {
        double y = -52 + row * 10.5;
        for (double x = SPLASH.x + 4; x < SPLASH.right(); x += 7.5) {
            double h = Draw::hash01(++seed);
            // One value settles both whether a seat is taken and its colour: below 0.25 it is
            // empty, up to 0.6 grey, up to 0.85 light, and above that warm. A value of 0.7 gives a
            // light one.
            if (h < 0.25) continue;
            std::uint32_t col = h > 0.85 ? Palette::CROWD_WARM : h > 0.6 ? Palette::CROWD_LIGHT : 0x7A8296;
            g.beginFill(col, 0.35 + 0.4 * Draw::hash01(seed * 3));
            g.drawCircle(x + 3 * Draw::hash01(seed * 7), y + 2 * Draw::hash01(seed * 5), 2.1);
            g.endFill();
        }
        // Row 4 stands at y -10, so the dark band covers -4 to 2. It is painted between the rows,
        // over the upper tier's heads and under those of row 5.
        if (row == 4) {
            g.beginFill(0x0A0D16);
            g.drawRect(SPLASH.x, y + 6, SPLASH.width, 6);
            g.endFill();
            // The LED ribbon between the tiers.
            g.beginFill(Palette::ACCENT, 0.5);
            g.drawRect(SPLASH.x, y + 7.5, SPLASH.width, 2);
            g.endFill();
        }
    }
    // Boundary boards.
    g.beginGradientFill(Draw::vertical(64, 80, 0x1D3A8A, 0x10204E));
    g.drawRect(SPLASH.x, 64, SPLASH.width, 16);
    g.endFill();
    // The marks repeat every 68 units; the last starts at 434 and ends at 470, the picture's right
    // edge.
    for (int i = 0; i < 14; ++i) {
        g.beginFill(i % 2 ? Palette::ACCENT : Palette::LINE_WHITE, 0.55);
        g.drawRect(SPLASH.x + 20 + i * 68, 70, 36, 4);
        g.endFill();
    }
}

// Grass in stripes that deepen towards the viewer: 14, 23, 32 and so on from y 80. The seventh
// begins at 299 and runs past the bottom edge at 305, so the grass leaves no gap there.
void field(Graphics& g) {
    double y = 80;
    for (int i = 0; y < SPLASH.bottom(); ++i) {
        double h = 14 + i * 9;
        g.beginFill(i % 2 ? Palette::GRASS_DARK : Palette::GRASS_LIGHT);
        g.drawRect(SPLASH.x, y, SPLASH.width, h);
        g.endFill();
        y += h;
    }
    g.beginGradientFill(Draw::vertical(80, SPLASH.bottom(), 0x000000, 0x000000, 0.25, 0));
    g.drawRect(SPLASH.x, 80, SPLASH.width, SPLASH.bottom() - 80);
    g.endFill();
    g.beginGradientFill(Draw::vertical(80, SPLASH.bottom(), Palette::PITCH_SHADE, Palette::PITCH_SAND));
    // The pitch widens from 80 units at the boards to 300 at the bottom edge, which gives the view
    // its depth.
    Draw::polygon(g, {{-40, 80}, {40, 80}, {150, SPLASH.bottom()}, {-150, SPLASH.bottom()}});
    g.endFill();
    g.beginFill(Palette::LINE_WHITE, 0.85);
    Draw::polygon(g, {{-58, 150}, {58, 150}, {61, 155}, {-61, 155}});
    g.endFill();
}

// The game's picture: its name over the machine in the floodlit stadium, a
// ball struck high off the bat.
std::unique_ptr<DisplayObject> gameSplash() {
    auto c = SymbolKit::clip("GameSplash", 1, {});
    Graphics& g = c->graphics();
    g.beginGradientFill(Draw::vertical(SPLASH.y, -40, Palette::SKY_TOP, Palette::SKY_BOTTOM));
    // The sky reaches down to y -35, behind the roof, whose lowest top edge is at -46, so no gap
    // shows between them.
    g.drawRect(SPLASH.x, SPLASH.y, SPLASH.width, 270);
    g.endFill();
    // Different factors and offsets give a star's place, brightness and size separate hash inputs;
    // sharing one would tie them together in a visible pattern.
    for (int i = 0; i < 70; ++i) {
        double x = SPLASH.x + SPLASH.width * Draw::hash01(i * 13 + 1), y = SPLASH.y + 240 * Draw::hash01(i * 29 + 5);
        g.beginFill(0xFFFFFF, 0.25 + 0.5 * Draw::hash01(i * 31 + 2));
        g.drawCircle(x, y, 0.6 + 0.9 * Draw::hash01(i * 17 + 3));
        g.endFill();
    }
    // The towers and their glow come before the stands, which cover whatever reaches below the
    // roof's line.
    for (double side : {-1.0, 1.0}) {
        double fx = side * 322, fy = -150;
        g.beginGradientFill(Draw::radial(fx, fy, 260, Palette::FLOODLIGHT_GLOW, Palette::FLOODLIGHT_GLOW, 0.4, 0));
        g.drawCircle(fx, fy, 260);
        g.endFill();
        Icons::floodlight(g, fx, fy, 0.55, false, 160);
    }
    stands(g);
    field(g);
    // Light falling on the field from the towers.
    g.beginGradientFill(Draw::radial(0, 150, 380, Palette::FLOODLIGHT, Palette::FLOODLIGHT, 0.16, 0));
    g.drawEllipse(-380, 60, 760, 200);
    g.endFill();

    // The machine of the stadium, its eye wide at the ball struck off it.
    auto& machine = SymbolKit::part(*c, "machine", std::make_unique<Shape>());
    DedivivizeDrawing::drawMachine(machine.graphics(), {-62, 158}, 2.9, DedivivizeDrawing::pose("surprised"),
                                   Icons::EYE_FAST);
    auto& scene = SymbolKit::part(*c, "scene", std::make_unique<Shape>());
    Graphics& s = scene.graphics();
    // The flash and the star share the centre (134, 50), where bat and ball met. The speed lines
    // and the ball share (188, -26), with the ball painted last over its lines. Move either pair
    // together.
    Icons::bat(s, 226, 196, 205, -2.18);
    // The crack of the bat: a flash where the ball left it.
    s.beginGradientFill(Draw::radial(134, 50, 46, 0xFFFFFF, Palette::FLOODLIGHT_GLOW, 0.9, 0));
    s.drawCircle(134, 50, 46);
    s.endFill();
    Icons::star(s, 134, 50, 26, 8, 0xFFFFFF, 0.9);
    Icons::speedLines(s, 188, -26, 15, 2.25, Palette::FLOODLIGHT);
    Icons::ball(s, 188, -26, 15);
    // The name stays within the part of the picture that a 5:4 screen shows.
    outlinedTitle(*c, "title", "LOFTWHACK", 70, 0, -186, Palette::GOLD, 0xFFF0B0, 0x2A1600, 3.6);
    return c;
}

// Round, at the screen's top-right corner: it reaches left of and below its origin.
std::unique_ptr<DisplayObject> pauseButton() {
    auto c = SymbolKit::clip("PauseButton", 1, {});
    Graphics& g = c->graphics();
    // The button's right edge lies at -2 and its shadow's at 0, so neither runs off the screen's
    // side.
    const double cx = -22, cy = 22, r = 20;
    g.beginFill(0x000000, 0.35);
    g.drawCircle(cx + 1, cy + 2, r + 1);
    g.endFill();
    g.beginFill(Palette::ACCENT);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginGradientFill(Draw::vertical(cy - r, cy + r, 0x2A3550, Palette::PANEL_DARK));
    g.drawCircle(cx, cy, r - 2.5);
    g.endFill();
    g.beginFill(Palette::TEXT_WHITE);
    g.drawRoundRect(cx - 8, cy - 9, 5.5, 18, 2.5);
    g.drawRoundRect(cx + 2.5, cy - 9, 5.5, 18, 2.5);
    g.endFill();
    return c;
}

// Chooses the picture menuIcon() draws beside a button's label; a new value needs its own case
// there.
enum class MenuIcon { PLAY, RESTART, QUIT };

// The fill opened before the switch suits only the solid triangle. The icons made of strokes close
// it first, so that their lines do not enclose a filled area.
void menuIcon(Graphics& g, double cx, double cy, MenuIcon icon, std::uint32_t colour) {
    g.beginFill(colour);
    switch (icon) {
        case MenuIcon::PLAY:
            Draw::polygon(g, {{cx - 6, cy - 9}, {cx + 9, cy}, {cx - 6, cy + 9}});
            g.endFill();
            break;
        case MenuIcon::RESTART:
            g.endFill();
            g.lineStyle(3.2, colour);
            // Sweeps 306 degrees and leaves the gap at the top; the arrowhead sits over the end on
            // the right.
            Draw::arc(g, cx, cy, 8, -M_PI * 0.35, M_PI * 1.35);
            // The stroke must be off before the arrowhead is filled, or the head would get a thick
            // outline.
            g.lineStyle(0);
            g.beginFill(colour);
            Draw::polygon(g, {{cx + 2, cy - 13}, {cx + 11, cy - 8.5}, {cx + 3, cy - 2.5}});
            g.endFill();
            break;
        case MenuIcon::QUIT:
            g.endFill();
            g.lineStyle(3.4, colour);
            g.moveTo(cx - 7, cy - 7);
            g.lineTo(cx + 7, cy + 7);
            g.moveTo(cx + 7, cy - 7);
            g.lineTo(cx - 7, cy + 7);
            g.lineStyle(0);
            break;
    }
}

// The sound switch uses the same width, so its plate lines up with the buttons above it.
constexpr double MENU_BUTTON_W = 240, MENU_BUTTON_H = 46;

// A button of the pause menu, its centre at (0, y); it takes its children's clicks.
Sprite& menuButton(DisplayObjectContainer& menu, const std::string& name, const std::string& label, MenuIcon icon,
                   double y, bool primary) {
    auto& b = SymbolKit::part(menu, name, std::make_unique<Sprite>());
    b.setY(y);
    b.setMouseChildren(false);
    Graphics& g = b.graphics();
    const double w = MENU_BUTTON_W, h = MENU_BUTTON_H;
    g.beginFill(0x000000, 0.35);
    g.drawRoundRect(-w / 2, -h / 2 + 3, w, h, h);
    g.endFill();
    if (primary)
        g.beginGradientFill(Draw::vertical(-h / 2, h / 2, 0xFFCF4A, 0xE08A00));
    else
        g.beginGradientFill(Draw::vertical(-h / 2, h / 2, Palette::STAND_EDGE, Palette::STAND_DARK));
    g.drawRoundRect(-w / 2, -h / 2, w, h, h);
    g.endFill();
    g.beginFill(0xFFFFFF, primary ? 0.3 : 0.12);
    g.drawRoundRect(-w / 2 + 4, -h / 2 + 3, w - 8, h * 0.42, h * 0.4);
    g.endFill();
    std::uint32_t ink = primary ? Palette::STAND_DARK : Palette::TEXT_WHITE;
    TextField& t = HelpKit::text(b, "label", label, 20, ink, 0, 0);
    // Icon and label are centred as one: 22 for the icon, 12 between, then the words. A label 80
    // wide gives 114 in all, so the icon's centre falls at -46 and the words run from -23 to 57.
    double total = 22 + 12 + t.textWidth();
    double x = -total / 2;
    menuIcon(g, x + 11, 0, icon, primary ? Palette::STAND_DARK : Palette::ACCENT);
    t.setX(x + 34);
    t.setY(-t.textHeight() / 2);
    return b;
}

// The sound switch: a clip standing on "on" or "off".
std::unique_ptr<MovieClip> soundSwitch() {
    auto c = SymbolKit::clip("PauseMenuSound", 2, {}, {{"on", 1}, {"off", 2}});
    c->setMouseChildren(false);
    TextField& label = SymbolKit::part(*c, "label", SymbolKit::text("SOUND", 17, Palette::TEXT_WHITE, TextAlign::LEFT, true));
    label.setX(-64);
    label.setY(-label.textHeight() / 2);
    SymbolKit::part(*c, "switch", std::make_unique<Shape>());
    // Runs for a frame and repaints the whole switch from the frame number alone. It finds the
    // label and the switch by name, so both parts must be on the clip before it first runs.
    c->setFrameFunction([](MovieClip& m, int frame) {
        bool on = frame == 1;
        Graphics& g = m.graphics();
        // Without clearing, each change would lay another translucent plate over the last, and the
        // old speaker would show through the new.
        g.clear();
        const double w = MENU_BUTTON_W, h = 40;
        g.beginFill(0xFFFFFF, 0.06);
        g.drawRoundRect(-w / 2, -h / 2, w, h, h);
        g.endFill();
        Icons::speaker(g, -94, 0, 24, on, on ? Palette::TEXT_WHITE : Palette::METAL_LIGHT);
        // The switch: its knob to the right and lit when the sound is on.
        Graphics& k = SymbolKit::child<Shape>(m, "switch").graphics();
        k.clear();
        const double sx = 62, sw = 48, sh = 24;
        k.beginFill(on ? 0x2FB344 : 0x3A4150);
        k.drawRoundRect(sx, -sh / 2, sw, sh, sh);
        k.endFill();
        k.beginFill(0xFFFFFF);
        // The knob's centre is half the track's height in from either end: x 98 when on, 74 when
        // off. Its radius of 9 leaves a rim of 3.
        k.drawCircle(on ? sx + sw - sh / 2 : sx + sh / 2, 0, sh / 2 - 3);
        k.endFill();
        auto& t = SymbolKit::child<TextField>(m, "label");
        t.setText(on ? "SOUND ON" : "SOUND OFF");
        t.setTextColor(on ? Palette::TEXT_WHITE : Palette::METAL_LIGHT);
    });
    return c;
}

std::unique_ptr<DisplayObject> pauseMenu() {
    auto c = SymbolKit::clip("PauseMenu", 1, {});
    Graphics& g = c->graphics();
    // A veil over the whole screen: clicks on it stop at the menu.
    g.beginFill(0x000000, 0.55);
    g.drawRect(SPLASH.x, SPLASH.y, SPLASH.width, SPLASH.height);
    g.endFill();
    HelpKit::panel(g, FlowLayout::PAUSE_PANEL, 20, 0.94);
    HelpKit::centredText(*c, "title", "PAUSED", 34, Palette::ACCENT, 0, -158);
    g.beginFill(Palette::ACCENT, 0.55);
    g.drawRect(-110, -110, 220, 2);
    g.endFill();
    // The buttons stand 58 apart and are 46 high, which leaves 12 between them. A further button
    // would need the rule, the sound switch and the panel moved too.
    menuButton(*c, "resume", "RESUME", MenuIcon::PLAY, -70, true);
    menuButton(*c, "restart", "RESTART", MenuIcon::RESTART, -12, false);
    menuButton(*c, "quit", "QUIT", MenuIcon::QUIT, 46, false);
    g.beginFill(0xFFFFFF, 0.12);
    g.drawRect(-110, 84, 220, 1.5);
    g.endFill();
    MovieClip& sound = SymbolKit::part(*c, "sound", soundSwitch());
    sound.setY(120);
    // The switch holds no setting of its own: a new menu shows the sound as on, and showing it off
    // takes a move to "off".
    sound.gotoAndStop("on");
    return c;
}
}  // namespace

// The builders are private to this file, so other code reaches them by these names; renaming one
// here breaks its lookups.
void registerFlowSymbols() {
    SymbolLibrary::registerSymbol("TWSplash", twSplash);
    SymbolLibrary::registerSymbol("GameSplash", gameSplash);
    SymbolLibrary::registerSymbol("PauseButton", pauseButton);
    SymbolLibrary::registerSymbol("PauseMenu", pauseMenu);
}
