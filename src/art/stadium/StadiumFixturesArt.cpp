#include "art/stadium/StadiumFixturesArt.hpp"

#include "art/Palette.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"

namespace {
namespace SP = StadiumPlaces;
using StadiumView::mix;

constexpr std::uint32_t BEZEL_TOP = 0x3A404C;
constexpr std::uint32_t BEZEL_BOTTOM = 0x14171D;
constexpr std::uint32_t GLASS_TOP = 0x070A12;
constexpr std::uint32_t GLASS_BOTTOM = 0x131B2E;
constexpr std::uint32_t AMBER = 0xFFB000;

// A big screen standing at the boundary: bezel, dark glass, a cap with
// lamps and a truss down to the ground. Drawn at its place in design units.
std::unique_ptr<DisplayObject> tvScreen(const SP::Rect& glass, const std::string& maker) {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    const double bezel = TV_BEZEL, x = glass.x, y = glass.y, w = glass.width, h = glass.height;
    const double groundY = SP::boundaryBoardsBottom + 3;
    // The truss it stands on, behind the bezel.
    g.lineStyle(1.3, Palette::METAL, 1);
    for (double u : {0.22, 0.78}) {
        const double lx = x + u * w;
        g.moveTo(lx - 4, y + h);
        g.lineTo(lx - 5, groundY);
        g.moveTo(lx + 4, y + h);
        g.lineTo(lx + 5, groundY);
        for (double t = y + h + 1; t < groundY - 2; t += 3.5) {
            g.moveTo(lx - 4.5, t);
            g.lineTo(lx + 4.5, t + 3.5);
        }
    }
    g.lineStyle(0);
    // A shadow thrown on the stand behind.
    g.beginFill(0x000000, 0.35);
    g.drawRoundRect(x - bezel - TV_SHADOW, y - bezel - 2, w + 2 * (bezel + TV_SHADOW), h + 2 * bezel + 6, 6);
    g.endFill();
    // Bezel.
    g.beginGradientFill(Draw::vertical(y - bezel, y + h + bezel, BEZEL_TOP, BEZEL_BOTTOM));
    g.drawRoundRect(x - bezel, y - bezel, w + 2 * bezel, h + 2 * bezel, 4);
    g.endFill();
    g.beginFill(Palette::METAL_LIGHT, 0.5);
    g.drawRect(x - bezel + 2, y - bezel + 0.6, w + 2 * bezel - 4, 0.7);
    g.endFill();
    // Cap with three lamps.
    g.beginFill(Palette::METAL_DARK);
    g.drawRoundRect(x + w * 0.2, y - bezel - 3.2, w * 0.6, 3.6, 1.5);
    g.endFill();
    g.beginFill(Palette::FLOODLIGHT);
    for (double u : {0.3, 0.5, 0.7}) g.drawRect(x + u * w - 3, y - bezel - 2.4, 6, 1.3);
    g.endFill();
    // Glass: dark, with a cool sheen across its upper corner.
    g.beginFill(0x000000);
    g.drawRect(x - 1, y - 1, w + 2, h + 2);
    g.endFill();
    g.beginGradientFill(Draw::vertical(y, y + h, GLASS_TOP, GLASS_BOTTOM));
    g.drawRect(x, y, w, h);
    g.endFill();
    g.beginFill(0x9FB4E0, 0.07);
    Draw::polygon(g, {{x, y}, {x + w * 0.55, y}, {x + w * 0.25, y + h}, {x, y + h}});
    g.endFill();
    // The maker's name and a standby light on the bezel's foot.
    auto name = SymbolKit::text(maker, 3.4, Palette::METAL_LIGHT, TextAlign::LEFT, true);
    name->setX(x + w / 2 - name->textWidth() / 2);
    name->setY(y + h + bezel / 2 - name->textHeight() / 2);
    name->setAlpha(0.8);
    s->addOwnedChild(std::move(name));
    g.beginFill(0x33DD66);
    g.drawCircle(x + w - 4, y + h + bezel / 2, 0.8);
    g.endFill();
    return s;
}

std::unique_ptr<DisplayObject> scoreboard() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    const double w = 160, h = 48;
    // Legs into the stand behind.
    g.beginFill(Palette::METAL_DARK);
    g.drawRect(-w * 0.3 - 2, h / 2 - 1, 4, 6);
    g.drawRect(w * 0.3 - 2, h / 2 - 1, 4, 6);
    g.endFill();
    g.beginFill(0x000000, 0.4);
    g.drawRoundRect(-w / 2 - 2, -h / 2 - 1, w + 4, h + 4, 6);
    g.endFill();
    g.beginGradientFill(Draw::vertical(-h / 2, h / 2, BEZEL_TOP, BEZEL_BOTTOM));
    g.drawRoundRect(-w / 2, -h / 2, w, h, 5);
    g.endFill();
    g.beginFill(Palette::METAL_LIGHT, 0.45);
    g.drawRect(-w / 2 + 3, -h / 2 + 0.7, w - 6, 0.7);
    g.endFill();
    // Two dark display rows, a faint grid of unlit lamps on each.
    for (double top : {-h / 2 + 4, 1.5}) {
        g.beginGradientFill(Draw::vertical(top, top + 18.5, 0x05060A, 0x0E1016));
        g.drawRoundRect(-w / 2 + 4, top, w - 8, 18.5, 2);
        g.endFill();
        g.beginFill(mix(AMBER, 0x000000, 0.8), 0.6);
        for (double yy = top + 1.6; yy < top + 17.5; yy += 2.1)
            for (double xx = -w / 2 + 5.5; xx < w / 2 - 5; xx += 2.1) g.drawRect(xx, yy, 1, 1);
        g.endFill();
    }
    // Rivets at the corners.
    g.beginFill(Palette::METAL_LIGHT);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) g.drawCircle(sx * (w / 2 - 2), sy * (h / 2 - 2), 0.8);
    g.endFill();
    auto field = [&](const char* name, double top, const char* text) {
        auto t = SymbolKit::text(text, SCOREBOARD_TEXT_SIZE, AMBER, TextAlign::CENTER, true, SCOREBOARD_TEXT_WIDTH);
        t->setX(-SCOREBOARD_TEXT_WIDTH / 2);
        t->setY(top + 9.25 - t->textHeight() / 2);
        SymbolKit::part(*s, name, std::move(t));
    };
    field("score", -h / 2 + 4, "SCORE 0");
    field("lives", 1.5, "LEVEL 0.0");
    return s;
}

// An outline box: where a piece goes, seen only in the gallery.
std::unique_ptr<Sprite> marker(double x, double y, double w, double h) {
    auto m = std::make_unique<Sprite>();
    m->graphics().lineStyle(1, 0xFF00FF, 0.8);
    m->graphics().drawRect(x, y, w, h);
    m->graphics().moveTo(-4, 0);
    m->graphics().lineTo(4, 0);
    m->graphics().moveTo(0, -4);
    m->graphics().lineTo(0, 4);
    return m;
}

template <typename T>
T& placed(Sprite& parent, const std::string& name, std::unique_ptr<T> child, double x, double y) {
    child->setX(x);
    child->setY(y);
    return SymbolKit::part(parent, name, std::move(child));
}

std::unique_ptr<DisplayObject> gameLayout() {
    auto layout = std::make_unique<Sprite>();
    layout->graphics().lineStyle(1, 0xFF00FF, 0.4);
    layout->graphics().drawRect(0, 0, 728, 410);
    placed(*layout, "scoreboard", marker(-80, -24, 160, 48), SP::scoreboard.x, SP::scoreboard.y);
    // The machine: its foot; the face at its eye.
    auto& outer = placed(*layout, "dedivivize", marker(-30, -50, 60, 50), SP::machineFoot.x, SP::machineFoot.y);
    auto& inner = placed(outer, "dedivivize", std::make_unique<Sprite>(), 0, 0);
    placed(inner, "face", marker(-8, -8, 16, 16), SP::machineEyeFromFoot.x, SP::machineEyeFromFoot.y);
    // Stumps and batsman stand at the delivery origin, so their art is drawn in flight units.
    placed(*layout, "stumps",
           marker(SP::stumpsLeft, SP::bailsY, SP::stumpsRight - SP::stumpsLeft, SP::stumpsBaseY - SP::bailsY),
           SP::deliveryOrigin.x, SP::deliveryOrigin.y);
    placed(*layout, "lives", marker(-30, -10, 60, 20), SP::lives.x, SP::lives.y);
    placed(*layout, "batsman",
           marker(SP::batsmanLeft, SP::batsmanHeadY, SP::batsmanRight - SP::batsmanLeft,
                  SP::batsmanPadsBottom - SP::batsmanHeadY),
           SP::deliveryOrigin.x, SP::deliveryOrigin.y);
    return layout;
}
}  // namespace

std::unique_ptr<DisplayObject> makeTVScreenLeft() { return tvScreen(SP::tvScreenLeft, "LOFTVISION"); }
std::unique_ptr<DisplayObject> makeTVScreenRight() { return tvScreen(SP::tvScreenRight, "LOFTVISION"); }
std::unique_ptr<DisplayObject> makeScoreboard() { return scoreboard(); }
std::unique_ptr<DisplayObject> makeGameLayout() { return gameLayout(); }
