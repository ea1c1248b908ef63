#include "art/screens/MenusParts.hpp"

#include <cmath>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Icons.hpp"
#include "art/screens/MenusKit.hpp"
#include "config/Constant.hpp"

using namespace MenusKit;

namespace {

// The two big screens of the backdrop: glass size and the centres of the glass,
// around the screen's origin (the stage centre).
constexpr double TV_W = 168;
constexpr double TV_H = 100;
constexpr double TV_LEFT_X = -246;
constexpr double TV_RIGHT_X = 246;
constexpr double TV_Y = -40;

// ---- The backdrop: the stadium at night, quieter than in play ----

void sky(Graphics& g) {
    // Reaches well past the design area, for very wide and nearly square screens.
    g.beginGradientFill(Draw::vertical(-310, 80, Palette::SKY_TOP, Palette::SKY_BOTTOM));
    g.drawRect(-470, -310, 940, 400);
    g.endFill();
    // Haze of the floodlights over the roofs.
    glow(g, -300, -150, 160, Palette::FLOODLIGHT_GLOW, 0.16);
    glow(g, 300, -150, 160, Palette::FLOODLIGHT_GLOW, 0.16);
    glow(g, 0, 40, 270, 0x3B5A9A, 0.2);
}

void floodlightTower(Graphics& g, double x, double mirror) {
    // A lattice mast leaning in, with a bank of lamps at its head.
    auto left = [&](double t) { return Draw::P{x - 6 * mirror + 18 * mirror * t, 40 - 170 * t}; };
    auto right = [&](double t) { return Draw::P{x + 6 * mirror + 14 * mirror * t, 40 - 170 * t}; };
    g.beginFill(Palette::METAL_DARK);
    Draw::polygon(g, {left(0), right(0), right(1), left(1)});
    g.endFill();
    g.lineStyle(1, Palette::METAL, 0.7);
    for (int i = 0; i < 9; ++i) {
        Draw::P a = left(i / 9.0), b = right((i + 1) / 9.0), c = left((i + 2) / 9.0);
        g.moveTo(a.x, a.y);
        g.lineTo(b.x, b.y);
        if (i + 2 <= 9) g.lineTo(c.x, c.y);
    }
    g.lineStyle(0);
    // The lamp bank.
    double hx = x + 16 * mirror;
    roundRect(g, hx - 30, -164, 60, 36, 4, Palette::METAL_DARK);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            double cx = hx - 22 + col * 11, cy = -156 + row * 10;
            g.beginFill(Palette::FLOODLIGHT);
            g.drawCircle(cx, cy, 3.6);
            g.endFill();
        }
    glow(g, hx, -146, 70, Palette::FLOODLIGHT, 0.45);
    glow(g, hx, -146, 26, 0xFFFFFF, 0.7);
}

void stands(Graphics& g) {
    // Upper and lower tiers: dark bands, the crowd as small light dots.
    g.beginGradientFill(Draw::vertical(20, 205, Palette::STAND_MID, Palette::STAND_DARK));
    Draw::polygon(g, {{-470, 40}, {-300, 22}, {300, 22}, {470, 40}, {470, 310}, {-470, 310}});
    g.endFill();
    // The roof edge of the lower tier.
    g.beginFill(Palette::STAND_EDGE);
    Draw::polygon(g, {{-470, 40}, {-300, 22}, {300, 22}, {470, 40}, {470, 45}, {-300, 27}, {300, 27}, {-470, 45}});
    g.endFill();
    for (int row = 0; row < 14; ++row) {
        double y = 36 + row * 12.5;
        for (int i = 0; i < 80; ++i) {
            std::uint32_t seed = std::uint32_t(row * 131 + i * 7 + 11);
            double x = -466 + i * 11.7 + Draw::hash01(seed) * 6 + (row % 2) * 5;
            if (x > 466 || y < 22 + std::abs(x) * 0.1 + 6) continue;
            double lit = Draw::hash01(seed * 3 + 1);
            std::uint32_t colour = lit > 0.6 ? Palette::CROWD_WARM : Palette::CROWD_LIGHT;
            g.beginFill(colour, 0.16 + 0.22 * lit);
            g.drawCircle(x, y + Draw::hash01(seed + 5) * 3, 2.1 + 0.5 * lit);
            g.endFill();
        }
    }
    // Boundary boards and the first strip of grass at the bottom.
    g.beginGradientFill(Draw::vertical(186, 310, Palette::GRASS_DARK, 0x1C4F1C));
    g.drawRect(-470, 186, 940, 124);
    g.endFill();
    g.beginFill(0x0E1630);
    g.drawRect(-470, 178, 940, 9);
    g.endFill();
    for (int i = 0; i < 23; ++i) {
        g.beginFill(i % 2 ? 0x22407E : 0x1A2F60, 0.9);
        g.drawRect(-470 + i * 40.8, 179, 38.8, 7);
        g.endFill();
    }
}

// The set around a screen's glass: a thick dark frame on two legs.
void tvSet(Graphics& g, double cx, double cy) {
    double x = cx - TV_W / 2, y = cy - TV_H / 2;
    // Legs down to the stand.
    g.beginGradientFill(Draw::vertical(cy, 40, Palette::METAL_DARK, 0x15181E));
    g.drawRect(cx - 52, cy + TV_H / 2, 9, 40 - cy - TV_H / 2 + 4);
    g.drawRect(cx + 43, cy + TV_H / 2, 9, 40 - cy - TV_H / 2 + 4);
    g.endFill();
    // A light spill on the stand behind, as a big screen gives.
    glow(g, cx, cy, 150, 0x6F9BFF, 0.16);
    // The frame: shadow, dark body, a lit rim.
    roundRect(g, x - 12, y - 10, TV_W + 24, TV_H + 26, 8, 0x000000, 0.5);
    gradientRoundRect(g, x - 10, y - 10, TV_W + 20, TV_H + 22, 7, 0x3A4150, 0x161A22);
    roundFrame(g, x - 10, y - 10, TV_W + 20, TV_H + 22, 7, 1.5, Palette::METAL_LIGHT, 0.55);
    roundRect(g, x - 2, y - 2, TV_W + 4, TV_H + 4, 3, 0x05060A);
    // The maker's lamp under the glass.
    g.beginFill(0x66FF88, 0.9);
    g.drawCircle(cx + TV_W / 2 - 4, y + TV_H + 6, 1.8);
    g.endFill();
    // A bar of small lamps along the top, as on the stadium's own screens.
    roundRect(g, cx - 40, y - 15, 80, 6, 2, 0x15181E);
    for (int i = -1; i <= 1; ++i) {
        g.beginFill(Palette::FLOODLIGHT);
        g.drawRoundRect(cx + i * 24 - 6, y - 13.5, 12, 3, 2);
        g.endFill();
    }
}

void tvMaker(Sprite& s, double cx) {
    auto name = centredText("LOFTVISION", 5.5, Palette::METAL_LIGHT, cx, TV_Y + TV_H / 2 + 6, 60);
    addText(s, "", std::move(name));
}

void wordmark(Sprite& s) {
    Graphics& g = s.graphics();
    // A floodlit banner: the game's name, white on a blue strip with gold edges.
    roundRect(g, -128, -168, 256, 44, 8, 0x000000, 0.45);
    roundRect(g, -126, -170, 252, 42, 8, Palette::GOLD_DEEP);
    gradientRoundRect(g, -123, -167, 246, 36, 6, STRIP_BLUE, STRIP_BLUE_DEEP);
    gradientRoundRect(g, -120, -165, 240, 15, 5, 0xFFFFFF, 0xFFFFFF, 0.22, 0.02);
    // A ball on each side of the name.
    for (double bx : {-104.0, 104.0}) {
        g.beginFill(Palette::BALL_RED);
        g.drawCircle(bx, -149, 8);
        g.endFill();
        g.lineStyle(1, 0xF4E3C8, 0.9);
        g.moveTo(bx - 2.5, -156.5);
        g.curveTo(bx + 2.5, -149, bx - 2.5, -141.5);
        g.lineStyle(0);
        g.beginFill(0xFFFFFF, 0.45);
        g.drawCircle(bx - 2.8, -152, 2.2);
        g.endFill();
    }
    addText(s, "title", centredText("LOFTWHACK", 27, Palette::TEXT_WHITE, 0, -149, 200));
}

void listPanel(Graphics& g) {
    // The board the statistics list stands on (the list is at (-125, -80), 240 wide
    // with its scroll bar 12 further right, 198 tall).
    roundRect(g, -131, -85, 267, 210, 10, 0x000000, 0.45);
    gradientRoundRect(g, -134, -89, 268, 211, 10, 0x111B3A, PANEL, 0.94, 0.94);
    roundFrame(g, -134, -89, 268, 211, 10, 1.5, PANEL_EDGE, 0.9);
}

// ---- The pictures on the two screens ----

void glass(Graphics& g, std::uint32_t top, std::uint32_t bottom) {
    g.beginGradientFill(Draw::vertical(-TV_H / 2, TV_H / 2, top, bottom));
    g.drawRect(-TV_W / 2, -TV_H / 2, TV_W, TV_H);
    g.endFill();
}

// A white caption on a colour strip across the bottom of the glass.
void captionStrip(Graphics& g, std::uint32_t colour) {
    g.beginFill(colour, 0.92);
    g.drawRect(-TV_W / 2, TV_H / 2 - 24, TV_W, 24);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.35);
    g.drawRect(-TV_W / 2, TV_H / 2 - 24, TV_W, 1.5);
    g.endFill();
}

// Faint scan lines and a sheen, on top of every picture.
void screenFinish(Graphics& g) {
    for (double y = -TV_H / 2 + 1; y < TV_H / 2; y += 3) {
        g.beginFill(0x000000, 0.09);
        g.drawRect(-TV_W / 2, y, TV_W, 1);
        g.endFill();
    }
    g.beginFill(0xFFFFFF, 0.07);
    const double l = -TV_W / 2, t = -TV_H / 2, b = TV_H / 2;
    Draw::polygon(g, {{l, t}, {l + 70, t}, {l + 30, b}, {l, b}});
    g.endFill();
}

// The bowling machine's one eye, open and green, or shut.
void machineEye(Graphics& g, double cx, double cy, bool open) {
    // Its steel bezel 28 units round, so its brow stays on the glass.
    DedivivizeDrawing::drawEye(g, {cx, cy}, 28 / 1.22, DedivivizeDrawing::pose(open ? "straight" : "closed"),
                               Icons::EYE_MEDIUM, DedivivizeDrawing::Light::LIT);
}

void welcomeLeft(MovieClip& m) {
    Graphics& g = m.graphics();
    glass(g, 0x1B6F3A, 0x0A2F1B);
    glow(g, 0, -12, 80, 0x8CFF9A, 0.35);
    machineEye(g, 0, -12, true);
    // "Hello" waves either side of the eye.
    g.lineStyle(2.2, 0xB6FFBF, 0.8);
    for (int k = 0; k < 2; ++k) {
        double r = 42 + k * 9;
        Draw::arc(g, 0, -12, r, -0.5, 0.5);
        Draw::arc(g, 0, -12, r, M_PI - 0.5, M_PI + 0.5);
    }
    g.lineStyle(0);
    captionStrip(g, 0x1E8F3A);
    screenFinish(g);
}

void welcomeRight(MovieClip& m) {
    Graphics& g = m.graphics();
    glass(g, 0x1D3F8F, 0x0B173A);
    // A night field with a ball soaring out of it.
    g.beginFill(Palette::GRASS_LIGHT);
    Draw::polygon(g, {{-TV_W / 2, 14}, {TV_W / 2, 8}, {TV_W / 2, TV_H / 2 - 24}, {-TV_W / 2, TV_H / 2 - 24}});
    g.endFill();
    g.beginFill(Palette::PITCH_SAND);
    Draw::polygon(g, {{-14, 12}, {-2, 11}, {12, TV_H / 2 - 24}, {-30, TV_H / 2 - 24}});
    g.endFill();
    // Stumps at the near end.
    for (int i = 0; i < 3; ++i) {
        g.beginFill(Palette::WOOD);
        g.drawRect(-16 + i * 5, 4, 2.6, 22);
        g.endFill();
    }
    g.beginFill(Palette::WOOD_SHADE);
    g.drawRect(-16.5, 3, 14, 1.8);
    g.endFill();
    // The ball's trail and the ball.
    for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        double x = -4 + t * 62, y = 6 - 52 * t + 18 * t * t;
        g.beginFill(Palette::FLOODLIGHT_GLOW, 0.08 + 0.5 * t);
        g.drawCircle(x, y, 2 + 3.5 * t);
        g.endFill();
    }
    glow(g, 58, -28, 24, Palette::FLOODLIGHT, 0.5);
    g.beginFill(Palette::BALL_RED);
    g.drawCircle(58, -28, 8);
    g.endFill();
    g.lineStyle(1, 0xF4E3C8);
    g.moveTo(54, -35);
    g.curveTo(60, -28, 54, -21);
    g.lineStyle(0);
    captionStrip(g, STRIP_BLUE);
    screenFinish(g);
}

void gameOverLeft(MovieClip& m) {
    Graphics& g = m.graphics();
    glass(g, 0x4A1A2A, 0x1A0810);
    glow(g, 0, -12, 80, 0xFF7A7A, 0.25);
    machineEye(g, 0, -12, false);
    // A sleepy "z z" beside the shut eye.
    g.lineStyle(2.4, 0xFFD0D0, 0.85);
    double zs[][3] = {{44, -30, 8}, {58, -43, 6}};
    for (auto& z : zs) {
        g.moveTo(z[0], z[1]);
        g.lineTo(z[0] + z[2], z[1]);
        g.lineTo(z[0], z[1] + z[2]);
        g.lineTo(z[0] + z[2], z[1] + z[2]);
    }
    g.lineStyle(0);
    captionStrip(g, STOP_RED);
    screenFinish(g);
}

void gameOverRight(MovieClip& m) {
    // Close of play, whatever the score: the bat laid against the stumps and
    // the ball at their foot, under the last of the floodlight.
    Graphics& g = m.graphics();
    glass(g, 0x2A2466, 0x0E0B2A);
    g.beginFill(Palette::FLOODLIGHT, 0.12);
    Draw::polygon(g, {{-16, -TV_H / 2}, {16, -TV_H / 2}, {46, 22}, {-46, 22}});
    g.endFill();
    glow(g, 0, 0, 60, Palette::FLOODLIGHT_GLOW, 0.25);
    // The patch of grass they stand on.
    g.beginFill(Palette::GRASS_DARK);
    g.drawEllipse(-48, 14, 96, 12);
    g.endFill();
    g.beginFill(0x000000, 0.3);
    g.drawEllipse(-22, 17, 52, 5);
    g.endFill();
    // Three stumps and their bails.
    for (int i = 0; i < 3; ++i) {
        const double x = -16 + i * 7;
        g.beginGradientFill(Draw::vertical(-28, 20, 0xF6E2AE, Palette::WOOD_SHADE));
        g.drawRoundRect(x, -28, 4, 48, 2);
        g.endFill();
    }
    g.beginFill(Palette::WOOD_SHADE);
    g.drawRoundRect(-16.5, -30.5, 9.5, 2.4, 2);
    g.drawRoundRect(-2.5, -30.5, 9.5, 2.4, 2);
    g.endFill();
    // The bat leant on them, its toe on the grass.
    g.beginFill(0x1E1E24);
    Draw::polygon(g, {{27, -34}, {31, -33}, {24.5, -16}, {20.5, -17}});
    g.endFill();
    g.beginGradientFill(Draw::vertical(-18, 22, 0xF3DDA4, Palette::WOOD_SHADE));
    Draw::polygon(g, {{19.5, -18}, {26.5, -15.5}, {17, 21}, {9, 18.5}});
    g.endFill();
    // The ball, at rest.
    g.beginFill(Palette::BALL_RED);
    g.drawCircle(-28, 14, 6);
    g.endFill();
    g.lineStyle(1, 0xF4E3C8);
    g.moveTo(-31, 9);
    g.curveTo(-26, 14, -31, 19);
    g.lineStyle(0);
    g.beginFill(0xFFFFFF, 0.35);
    g.drawEllipse(-31, 9.5, 4, 2.5);
    g.endFill();
    captionStrip(g, 0x6A3FC2);
    screenFinish(g);
}

// One of the backdrop's screens: frames "welcome" and "gameover".
std::unique_ptr<MovieClip> tvClip(const std::string& symbolName, bool left) {
    constexpr double CAPTION_SIZE = 13;
    auto caption = centredText("", CAPTION_SIZE, Palette::TEXT_WHITE, 0, TV_H / 2 - 12, TV_W - 8);
    // The big six of the welcome picture, right screen only.
    auto six = centredText("6", 40, Palette::GOLD, -50, -20, 50);
    auto clip = SymbolKit::clip(symbolName, 2, {}, {{Constant::TV_WELCOME, 1}, {Constant::TV_GAMEOVER, 2}});
    // Drawn around the glass's centre and seen through the glass alone.
    clip->setScrollRect(Rectangle{-TV_W / 2, -TV_H / 2, TV_W, TV_H});
    addText(*clip, "caption", std::move(caption));
    addText(*clip, "six", std::move(six));
    clip->setFrameFunction([left](MovieClip& m, int frame) {
        m.graphics().clear();
        auto& caption = SymbolKit::child<TextField>(m, "caption");
        if (frame == 1) {
            left ? welcomeLeft(m) : welcomeRight(m);
            caption.setText(left ? "WELCOME" : "LET'S PLAY");
        } else {
            left ? gameOverLeft(m) : gameOverRight(m);
            caption.setText(left ? "GAME OVER" : "THANKS FOR PLAYING");
        }
        // Long words are made smaller to stay on one line.
        caption.setSize(CAPTION_SIZE);
        caption.setWidth(0);
        if (caption.textWidth() > TV_W - 12) caption.setSize(CAPTION_SIZE * (TV_W - 12) / caption.textWidth());
        caption.setWidth(TV_W - 8);
        caption.setY(TV_H / 2 - 12 - caption.textHeight() / 2);
        SymbolKit::child(m, "six").setVisible(frame == 1 && !left);
        m.setChildIndex(&caption, m.numChildren() - 1);
    });
    return clip;
}

std::unique_ptr<DisplayObject> statsBackground() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    sky(g);
    // Spot beams from the towers, crossing above the field.
    g.beginFill(Palette::FLOODLIGHT, 0.05);
    Draw::polygon(g, {{-320, -150}, {-270, -150}, {60, 60}, {-60, 60}});
    Draw::polygon(g, {{320, -150}, {270, -150}, {-60, 60}, {60, 60}});
    g.endFill();
    stands(g);
    floodlightTower(g, -318, 1);
    floodlightTower(g, 318, -1);
    tvSet(g, TV_LEFT_X, TV_Y);
    tvSet(g, TV_RIGHT_X, TV_Y);
    listPanel(g);
    auto& left = SymbolKit::part(*s, "TVleft", tvClip("StatsBackground.TVleft", true));
    left.setX(TV_LEFT_X - TV_W / 2);
    left.setY(TV_Y - TV_H / 2);
    auto& right = SymbolKit::part(*s, "TVright", tvClip("StatsBackground.TVright", false));
    right.setX(TV_RIGHT_X - TV_W / 2);
    right.setY(TV_Y - TV_H / 2);
    tvMaker(*s, TV_LEFT_X);
    tvMaker(*s, TV_RIGHT_X);
    wordmark(*s);
    return s;
}

// ---- Buttons ----

// The big play button: a floodlit green pill with a play mark and its word.
std::unique_ptr<DisplayObject> playButton(const std::string& word, double size, double w) {
    auto s = buttonSprite();
    const double h = 58, r = 29;
    addGlow(*s, "glow", 0, 0, w * 0.62, GO_GREEN, 0.35);
    auto face = std::make_unique<Shape>();
    Graphics& g = face->graphics();
    buttonFace(g, -w / 2, -h / 2, w, h, r, 0x5BDA5E, GO_GREEN_DEEP, 0xE8FFE0);
    // The play mark in a white disc at the left end.
    g.beginFill(0xFFFFFF);
    g.drawCircle(-w / 2 + 30, 0, 19);
    g.endFill();
    g.beginFill(GO_GREEN_DEEP);
    Draw::polygon(g, {{-w / 2 + 24, -10}, {-w / 2 + 24, 10}, {-w / 2 + 40, 0}});
    g.endFill();
    SymbolKit::part(*s, "face", std::move(face));
    addText(*s, "label", centredText(word, size, Palette::TEXT_WHITE, 26, 0, w - 52));
    addHighlight(*s, -w / 2, -h / 2, w, h, r);
    return s;
}

std::unique_ptr<DisplayObject> infoButton() {
    // Stands at the right edge of the stage: it reaches left of its origin.
    auto s = buttonSprite();
    Graphics& g = s->graphics();
    const double cx = -26, r = 16;
    g.beginFill(0x000000, 0.45);
    g.drawCircle(cx + 1, 2.5, r + 2);
    g.endFill();
    g.beginFill(0xDDE6FF);
    g.drawCircle(cx, 0, r + 2);
    g.endFill();
    g.beginGradientFill(Draw::vertical(-r, r, 0x3E6CD8, STRIP_BLUE_DEEP));
    g.drawCircle(cx, 0, r);
    g.endFill();
    // The letter i, drawn: a dot and a stem with a foot.
    g.beginFill(0xFFFFFF);
    g.drawCircle(cx, -8, 2.8);
    g.drawRoundRect(cx - 2.6, -3, 5.2, 14, 2);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRect(cx - 5, 9, 10, 2.4);
    g.drawRect(cx - 5, -3, 5, 2.2);
    g.endFill();
    auto wash = std::make_unique<Shape>();
    wash->graphics().beginFill(Palette::FLOODLIGHT, 0.4);
    wash->graphics().drawCircle(cx, 0, r + 2);
    wash->graphics().endFill();
    wash->setVisible(false);
    SymbolKit::part(*s, "highlight", std::move(wash));
    return s;
}

// A gold coin with a raised rim and a "c" stamped on it.
void coin(Graphics& g, double cx, double cy, double r) {
    g.beginFill(Palette::GOLD_DEEP);
    g.drawCircle(cx, cy + 1, r);
    g.endFill();
    g.beginGradientFill(Draw::vertical(cy - r, cy + r, 0xFFE27A, Palette::GOLD));
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginFill(Palette::GOLD_DEEP, 0.8);
    g.drawCircle(cx, cy, r * 0.72);
    g.drawCircle(cx, cy, r * 0.6);
    g.endFill();
    g.beginFill(Palette::GOLD_DEEP);
    star(g, cx, cy + 0.4, r * 0.5, r * 0.22);
    g.endFill();
    g.beginFill(0xFFF2A0);
    star(g, cx, cy, r * 0.44, r * 0.19);
    g.endFill();
}

std::unique_ptr<DisplayObject> coinsButton() {
    // Stands at the left edge of the stage: it reaches right of its origin.
    auto s = buttonSprite();
    Graphics& g = s->graphics();
    roundRect(g, 10, -12, 128, 28, 14, 0x000000, 0.45);
    roundRect(g, 7, -16, 130, 32, 16, 0xFFE9A8);
    gradientRoundRect(g, 9, -14, 126, 28, 14, 0x2A3A6E, STRIP_BLUE_DEEP);
    coin(g, 24, 0, 11);
    auto coins = textAt("250", 16, Palette::TEXT_WHITE, 42, 0);
    coins->setY(-coins->textHeight() / 2);
    addText(*s, "coins", std::move(coins));
    return s;
}

// A promotion of one of the studio's other games: a card with its picture.
std::unique_ptr<DisplayObject> promo(const std::string& gameName, bool tennis) {
    auto s = buttonSprite();
    Graphics& g = s->graphics();
    const double w = 180, h = 58, x = -w / 2, y = -h / 2;
    roundRect(g, x + 2, y + 3, w, h, 10, 0x000000, 0.45);
    roundRect(g, x - 2, y - 2, w + 4, h + 4, 11, tennis ? 0xE6FF7A : 0xFFD7A0);
    gradientRoundRect(g, x, y, w, h, 10, tennis ? 0x2A7F9E : 0xA8321E, tennis ? 0x0F3F5A : 0x5A140A);
    // The picture tile on the left.
    roundRect(g, x + 5, y + 5, 48, 48, 8, 0x000000, 0.3);
    if (tennis) {
        // A racket and a ball.
        g.beginFill(0xF2F2EC);
        g.drawEllipse(x + 12, y + 10, 26, 32);
        g.drawEllipse(x + 15, y + 13, 20, 26);
        g.endFill();
        g.lineStyle(0.8, 0xF2F2EC, 0.7);
        for (int i = 1; i < 5; ++i) {
            g.moveTo(x + 15 + i * 4, y + 14);
            g.lineTo(x + 15 + i * 4, y + 38);
            g.moveTo(x + 15, y + 13 + i * 5);
            g.lineTo(x + 35, y + 13 + i * 5);
        }
        g.lineStyle(0);
        g.beginFill(0x222222);
        Draw::polygon(g, {{x + 23, y + 42}, {x + 27, y + 42}, {x + 28.5, y + 54}, {x + 21.5, y + 54}});
        g.endFill();
        g.beginFill(0xD8F23A);
        g.drawCircle(x + 44, y + 16, 6);
        g.endFill();
        g.lineStyle(1, 0xFFFFFF, 0.8);
        Draw::arc(g, x + 39, y + 16, 5, -1.0, 1.0);
        g.lineStyle(0);
    } else {
        // A bat and a ball.
        g.beginFill(Palette::WOOD);
        Draw::polygon(g, {{x + 16, y + 44}, {x + 36, y + 18}, {x + 42, y + 23}, {x + 22, y + 49}});
        g.endFill();
        g.beginFill(0x333333);
        Draw::polygon(g, {{x + 36, y + 18}, {x + 44, y + 9}, {x + 47, y + 12}, {x + 42, y + 23}});
        g.endFill();
        g.beginFill(Palette::BALL_RED);
        g.drawCircle(x + 18, y + 18, 6.5);
        g.endFill();
        g.lineStyle(0.9, 0xF4E3C8);
        g.moveTo(x + 15, y + 13);
        g.curveTo(x + 20, y + 18, x + 15, y + 23);
        g.lineStyle(0);
    }
    addText(*s, "kicker", textAt("MORE GAMES", 8.5, 0xFFE9A8, x + 60, y + 9, true));
    addText(*s, "name", textAt(gameName, 15, Palette::TEXT_WHITE, x + 60, y + 20, true));
    addText(*s, "action", textAt("GET IT  \u25B6", 8.5, 0xFFFFFF, x + 60, y + 40, true));
    addHighlight(*s, x, y, w, h, 10);
    return s;
}

}  // namespace

void registerStatsScreenSymbols() {
    SymbolLibrary::registerSymbol("StatsBackground", statsBackground);
    SymbolLibrary::registerSymbol("PlayButton", [] { return playButton("PLAY", 30, 176); });
    SymbolLibrary::registerSymbol("PlayAgainButton", [] { return playButton("PLAY AGAIN", 19, 212); });
    SymbolLibrary::registerSymbol("InfoButton", infoButton);
    SymbolLibrary::registerSymbol("CoinsButton", coinsButton);
    SymbolLibrary::registerSymbol("MardleBatPromo", [] { return promo("MardleBat", false); });
    SymbolLibrary::registerSymbol("TennisPromo", [] { return promo("MardleServe", true); });
}
