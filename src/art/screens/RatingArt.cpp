/*
 * Builds the rating prompt: a dimmed screen, a panel with title, stars and message, and two
 * buttons side by side. rateTheGame paints the fixed art into its sprite's own graphics and adds
 * the texts and buttons as children above it. Each button is a two-frame clip whose frame function
 * redraws the face, so the pressed look needs no second set of parts.
 */
#include "art/screens/MenusKit.hpp"
#include "art/screens/MenusParts.hpp"

using namespace MenusKit;

namespace {

constexpr double BUTTON_W = 124;
constexpr double BUTTON_H = 38;

// A button of the prompt, centred on its origin: frame "off" at rest, "on"
// pressed (pushed down onto its shadow, lit).
std::unique_ptr<MovieClip> promptButton(const std::string& symbolName, const std::string& word, std::uint32_t top,
                                        std::uint32_t bottom, std::uint32_t rim) {
    auto clip = SymbolKit::clip(symbolName, 2, {}, {{"off", 1}, {"on", 2}});
    clip->setMouseChildren(false);
    // Added before the face so it lies behind it. Its radius is about 69 against a half width of
    // 62, so it shows past both ends.
    addGlow(*clip, "glow", 0, 2, BUTTON_W * 0.56, Palette::FLOODLIGHT, 0.22);
    SymbolKit::part(*clip, "face", std::make_unique<Shape>());
    addText(*clip, "label", centredText(word, 14, Palette::TEXT_WHITE, 0, 0, BUTTON_W - 8));
    // Colours are captured by value because the function outlives this call.
    clip->setFrameFunction([top, bottom, rim](MovieClip& m, int frame) {
        const bool on = frame == 2;
        SymbolKit::child(m, "glow").setVisible(on);
        Graphics& g = SymbolKit::child<Shape>(m, "face").graphics();
        // The same shape is drawn on at every frame change, so the old face must go first.
        g.clear();
        const double x = -BUTTON_W / 2, y = -BUTTON_H / 2 + (on ? 2 : 0), r = BUTTON_H / 2;
        // The shadow ignores the pressed offset: the body drops from -19 to -17 while the shadow
        // stays at -16.
        roundRect(g, x + 1.5, -BUTTON_H / 2 + 3, BUTTON_W, BUTTON_H, r, 0x000000, 0.5);
        roundRect(g, x - 2, y - 2, BUTTON_W + 4, BUTTON_H + 4, r + 2, on ? Palette::FLOODLIGHT : rim);
        gradientRoundRect(g, x, y, BUTTON_W, BUTTON_H, r, on ? bottom : top, on ? top : bottom);
        gradientRoundRect(g, x + 3, y + 2, BUTTON_W - 6, BUTTON_H * 0.45, r - 3, 0xFFFFFF, 0xFFFFFF, on ? 0.2 : 0.38,
                          0.05);
        auto& label = SymbolKit::child<TextField>(m, "label");
        // Set from the text height each time, not moved by a step, so repeated presses cannot make
        // it drift.
        label.setY(-label.textHeight() / 2 + (on ? 2 : 0));
    });
    return clip;
}

std::unique_ptr<DisplayObject> rateTheGame() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    // The whole screen dims behind the prompt, and belongs to it: a click
    // anywhere lands on the prompt.
    g.beginFill(0x000000, 0.55);
    // Centred on the origin, so the prompt has to stand at the stage centre to cover it.
    g.drawRect(-470, -310, 940, 620);
    g.endFill();
    const double w = 312, h = 184, x = -w / 2, y = -h / 2;
    glow(g, 0, 0, 260, Palette::FLOODLIGHT_GLOW, 0.12);
    roundRect(g, x + 3, y + 5, w, h, 14, 0x000000, 0.55);
    roundRect(g, x - 3, y - 3, w + 6, h + 6, 16, Palette::GOLD_DEEP);
    gradientRoundRect(g, x, y, w, h, 14, 0x17244A, PANEL);
    // The title strip.
    gradientRoundRect(g, x + 6, y + 6, w - 12, 34, 9, STRIP_BLUE, STRIP_BLUE_DEEP);
    gradientRoundRect(g, x + 9, y + 8, w - 18, 13, 6, 0xFFFFFF, 0xFFFFFF, 0.2, 0.02);
    addText(*s, "title", centredText("ENJOYING LOFTWHACK?", 17, Palette::TEXT_WHITE, 0, y + 23, w - 20));
    // Five stars, waiting to be given.
    for (int i = 0; i < 5; ++i) {
        double cx = -60 + i * 30, cy = y + 62;
        glow(g, cx, cy, 16, Palette::GOLD, 0.35);
        g.beginFill(Palette::GOLD_DEEP);
        star(g, cx, cy + 1, 12, 5.2);
        g.endFill();
        // A star with its point up reaches 11.4 above its centre but only about 9.2 below, hence
        // the uneven span.
        g.beginGradientFill(Draw::vertical(cy - 11, cy + 9, 0xFFF2A0, Palette::GOLD));
        star(g, cx, cy, 11.4, 4.9);
        g.endFill();
    }
    addText(*s, "message", textAt("If you like the game, please rate it in the store. It only takes a moment.",
                                  12, 0xDCE2F0, x + 22, y + 82, false, w - 44, TextAlign::CENTER));
    auto& rate = SymbolKit::part(*s, "rateit",
                                 promptButton("RateTheGame.rateit", "RATE IT", 0x5BDA5E, GO_GREEN_DEEP, 0xE8FFE0));
    // With a width of 124, centres at -74 and 74 leave a gap of 24 between the buttons.
    rate.setX(-74);
    rate.setY(y + h - 32);
    auto& cancel = SymbolKit::part(
        *s, "cancel", promptButton("RateTheGame.cancel", "NOT NOW", 0x8A97B4, GREY_BUTTON_DEEP, 0xE2E8F6));
    cancel.setX(74);
    cancel.setY(y + h - 32);
    return s;
}

}  // namespace

void registerRatingSymbols() { SymbolLibrary::registerSymbol("RateTheGame", rateTheGame); }
