#include <cmath>

#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Icons.hpp"
#include "art/screens/MenusKit.hpp"
#include "art/screens/MenusParts.hpp"
#include "config/AppConfig.hpp"

using namespace MenusKit;

namespace {

// The page is shown through a window of 350 x 255 whose top-left corner is at
// (-140, -100) of the screen; the scroll track covers the page's x 340 to 347,
// so the page keeps its words left of x 332.
constexpr double PAGE_W = 350;
constexpr double TEXT_W = 318;
constexpr double TEXT_X = 8;
constexpr std::uint32_t PAGE = 0xF7F3E6;
constexpr std::uint32_t PAGE_SHADE = 0xE9E1C8;
constexpr std::uint32_t INK = 0x1A2340;

// The Dedivivize as the page's mascot, as the stadium shows it, in a glow of
// its medium pace.
void mascot(Sprite& page, double cx, double footY) {
    glow(page.graphics(), cx, footY - 70, 100, Icons::EYE_MEDIUM, 0.12);
    auto& machine = SymbolKit::part(page, "mascot", std::make_unique<Shape>());
    DedivivizeDrawing::drawMachine(machine.graphics(), {cx, footY}, 2.0, DedivivizeDrawing::pose("straight"),
                                   Icons::EYE_MEDIUM);
}

std::unique_ptr<DisplayObject> infoBackground() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    g.beginGradientFill(Draw::vertical(-310, 310, 0x08112A, Palette::SKY_TOP));
    g.drawRect(-470, -310, 940, 620);
    g.endFill();
    glow(g, -300, -150, 160, Palette::FLOODLIGHT_GLOW, 0.14);
    glow(g, 320, -150, 160, Palette::FLOODLIGHT_GLOW, 0.14);
    glow(g, 35, 30, 280, 0x3B5A9A, 0.2);
    // The stands, dim behind the page.
    g.beginGradientFill(Draw::vertical(130, 310, Palette::STAND_DARK, 0x0A0D16));
    Draw::polygon(g, {{-470, 150}, {-300, 132}, {300, 132}, {470, 150}, {470, 310}, {-470, 310}});
    g.endFill();
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 78; ++i) {
            std::uint32_t seed = std::uint32_t(row * 97 + i * 13 + 5);
            double x = -464 + i * 11.9 + Draw::hash01(seed) * 6 + (row % 2) * 5;
            double y = 146 + row * 12 + Draw::hash01(seed + 3) * 3;
            if (x > 466 || y < 132 + std::abs(x) * 0.1 + 8) continue;
            g.beginFill(Palette::CROWD_LIGHT, 0.08 + 0.14 * Draw::hash01(seed * 7));
            g.drawCircle(x, y, 2.2);
            g.endFill();
        }
    // The heading strip over the page.
    roundRect(g, -150, -155, 374, 38, 8, 0x000000, 0.45);
    roundRect(g, -153, -159, 376, 38, 8, Palette::GOLD_DEEP);
    gradientRoundRect(g, -151, -157, 372, 34, 7, STRIP_BLUE, STRIP_BLUE_DEEP);
    gradientRoundRect(g, -148, -155, 366, 13, 5, 0xFFFFFF, 0xFFFFFF, 0.2, 0.02);
    addText(*s, "heading", centredText("ABOUT THE GAME", 19, Palette::TEXT_WHITE, 35, -140, 340));
    // The board behind the page's window (-140..210 by -100..155).
    // A light page, so the words and the dark scroll bar read clearly.
    roundRect(g, -148, -104, 372, 271, 10, 0x000000, 0.5);
    roundRect(g, -154, -112, 376, 275, 11, Palette::GOLD_DEEP);
    gradientRoundRect(g, -152, -110, 372, 271, 10, PAGE, PAGE_SHADE);
    mascot(*s, -238, 34);
    return s;
}

std::unique_ptr<DisplayObject> backButton() {
    // Its origin is the middle of its left end, 40 units in from the screen's
    // left edge: the button reaches right of it.
    auto s = buttonSprite();
    Graphics& g = s->graphics();
    const double w = 104, h = 40;
    buttonFace(g, 0, -h / 2, w, h, h / 2, 0x8A97B4, GREY_BUTTON_DEEP, 0xE2E8F6);
    g.beginFill(0xFFFFFF);
    g.drawCircle(21, 0, 13);
    g.endFill();
    g.beginFill(GREY_BUTTON_DEEP);
    Draw::polygon(g, {{14, 0}, {24, -8}, {24, -3}, {29, -3}, {29, 3}, {24, 3}, {24, 8}});
    g.endFill();
    addText(*s, "label", centredText("BACK", 16, Palette::TEXT_WHITE, 68, 0, 64));
    addHighlight(*s, 0, -h / 2, w, h, h / 2);
    return s;
}

// A link button of the page: an icon tile and the service's name.
std::unique_ptr<Sprite> linkButton(const std::string& label, std::uint32_t colour, int icon) {
    auto s = buttonSprite();
    Graphics& g = s->graphics();
    const double w = 100, h = 34;
    buttonFace(g, 0, 0, w, h, 8, 0x3A4A78, 0x1A2448, 0x6B80B8);
    roundRect(g, 5, 5, 24, 24, 5, colour);
    g.beginFill(0xFFFFFF);
    if (icon == 0) {
        // A lower-case f.
        g.drawRoundRect(15, 11, 4.5, 16, 2);
        g.drawRoundRect(12, 15, 11, 3.5, 1.5);
        g.endFill();
        g.lineStyle(4.5, 0xFFFFFF);
        Draw::arc(g, 22.5, 13.5, 4.8, M_PI, 1.65 * M_PI);
        g.lineStyle(0);
    } else if (icon == 1) {
        // A small bird in flight: body, raised wing, beak and tail.
        g.drawEllipse(11, 15, 14, 9);
        g.drawCircle(23, 15, 3.6);
        g.endFill();
        g.beginFill(0xFFFFFF);
        Draw::polygon(g, {{26, 13.5}, {29.5, 14.5}, {26, 16.5}});
        Draw::polygon(g, {{12, 17}, {6, 13}, {8, 19}});
        g.moveTo(14, 16);
        g.curveTo(12, 8, 20, 8);
        g.curveTo(18, 12, 21, 16);
        g.lineTo(14, 16);
        g.endFill();
    } else {
        // A globe.
        g.endFill();
        g.lineStyle(1.6, 0xFFFFFF);
        g.drawCircle(17, 17, 8);
        g.drawEllipse(13.5, 9, 7, 16);
        g.moveTo(9, 17);
        g.lineTo(25, 17);
        g.moveTo(10.5, 12.5);
        g.lineTo(23.5, 12.5);
        g.moveTo(10.5, 21.5);
        g.lineTo(23.5, 21.5);
        g.lineStyle(0);
    }
    g.endFill();
    addText(*s, "label", centredText(label, 11.5, Palette::TEXT_WHITE, 64, h / 2, 66));
    addHighlight(*s, 0, 0, w, h, 8);
    return s;
}

// Lays the page out from the top down.
class PageWriter {
public:
    explicit PageWriter(Sprite& page) : page_(page) {}

    double y = 10;

    void heading(const std::string& words) {
        y += 8;
        Graphics& g = page_.graphics();
        gradientRoundRect(g, TEXT_X - 2, y, TEXT_W + 4, 20, 5, 0x27407E, 0x142453);
        g.beginFill(Palette::GOLD, 0.9);
        g.drawRect(TEXT_X - 2, y + 4, 3, 12);
        g.endFill();
        addText(page_, "", textAt(words, 11.5, Palette::TEXT_WHITE, TEXT_X + 8, y + 3));
        y += 26;
    }
    void paragraph(const std::string& words, std::uint32_t colour = INK) {
        auto t = textAt(words, 11, colour, TEXT_X, y, false, TEXT_W);
        double h = t->textHeight();
        addText(page_, "", std::move(t));
        y += h + 7;
    }
    Sprite& page() { return page_; }

private:
    Sprite& page_;
};

void eyeLegend(PageWriter& w) {
    Graphics& g = w.page().graphics();
    struct Pace {
        std::uint32_t colour;
        const char* word;
    } paces[] = {{Icons::EYE_FAST, "Fast"}, {Icons::EYE_MEDIUM, "Medium"}, {Icons::EYE_SLOW, "Slow"}};
    double x = TEXT_X + 4;
    for (auto& p : paces) {
        // The machine's own eye, its bezel 9 units round.
        DedivivizeDrawing::drawEye(g, {x + 8, w.y + 9}, 9 / 1.22, DedivivizeDrawing::pose("straight"), p.colour,
                                   DedivivizeDrawing::Light::LIT);
        addText(w.page(), "", textAt(p.word, 11, INK, x + 22, w.y + 1, true));
        x += 106;
    }
    w.y += 24;
}

std::unique_ptr<DisplayObject> infoContent() {
    auto page = std::make_unique<Sprite>();
    PageWriter w(*page);
    addText(*page, "name", centredText("LOFTWHACK", 26, STRIP_BLUE, TEXT_X + TEXT_W / 2, w.y + 16, TEXT_W));
    w.y += 36;
    auto version = centredText("Version", 11.5, Palette::BALL_RED, TEXT_X + TEXT_W / 2, w.y + 7, TEXT_W);
    addText(*page, "version", std::move(version));
    w.y += 20;
    w.paragraph("Bat against the Dedivivize, the bowling machine with one big eye, under the floodlights.");

    w.heading("HOW TO PLAY");
    // The page speaks of the controls the build plays with, as the helps do.
    w.paragraph(AppConfig::touchControls
                    ? "Each over is a level of six balls, and every level bowls a little harder. Tap the left or "
                      "right button as the ball reaches you: the moment you tap is your timing."
                    : "Each over is a level of six balls, and every level bowls a little harder. Press ← or "
                      "→ as the ball reaches you: the moment you press is your timing.");
    w.paragraph("Hits score 2, 3, 4 or 6 runs. A ball that gets you out costs one of your three lives, and the "
                "game ends when they are gone.");

    w.heading("READ THE EYE");
    w.paragraph("The Dedivivize's eye shows the pace of the next ball:");
    eyeLegend(w);

    w.heading("SIXES, STREAKS AND THE BONUS");
    w.paragraph("Sixes in a row build a streak, and six sixes in one over make a perfect level. With the super "
                "sixth ball, a six off the last ball of an over wins a life back; with all three lives it starts "
                "the Rizor Odevu Dezirod, a spell of rapid balls against the clock.");

    w.heading("COINS");
    w.paragraph("Every ten runs earn a coin. Spend coins before an over on level modifiers: golden balls, the "
                "super bat, no stumps, the Rovivideda or an extra life.");

    w.heading("FOLLOW US");
    const double rowY = w.y + 2;
    struct Link {
        const char* name;
        const char* label;
        std::uint32_t colour;
    } links[] = {{"facebook", "Facebook", 0x3B5998}, {"twitter", "Twitter", 0x1DA1F2}, {"web", "Website", 0x2E9A4A}};
    for (int i = 0; i < 3; ++i) {
        auto b = linkButton(links[i].label, links[i].colour, i);
        b->setX(TEXT_X + i * 109);
        b->setY(rowY);
        SymbolKit::part(*page, links[i].name, std::move(b));
    }
    w.y = rowY + 46;
    w.paragraph("Thanks for playing! Made by Tarnwick.", Palette::METAL);
    w.y += 6;
    // The page's full height, kept even, as the window measures it.
    Graphics& g = page->graphics();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, PAGE_W, std::ceil(w.y));
    g.endFill();
    return page;
}

}  // namespace

void registerInfoScreenSymbols() {
    SymbolLibrary::registerSymbol("InfoBackground", infoBackground);
    SymbolLibrary::registerSymbol("BackButton", backButton);
    SymbolLibrary::registerSymbol("InfoContent", infoContent);
}
