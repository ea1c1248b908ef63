/*
 * Composes each picture as a Screen: display objects are hung on one root sprite, drawn into a
 * bitmap and saved as a PNG. Later children are drawn over earlier ones, so the order of calls in
 * writeScreens is the stacking order, and the backdrop goes in first wherever it is used. Which
 * symbols can be created depends on what SymbolLibrary holds at that moment; writeScreens changes
 * the help symbols for the touch pictures and then sets them back. With every symbol present and
 * every write successful it makes 31 files.
 */
#include "Screens.hpp"

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "art/Draw.hpp"
#include "art/help/HelpArt.hpp"
#include "art/Palette.hpp"
#include "art/shop/ShopLayout.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/ScreenSize.hpp"
#include "platform/display/BitmapData.hpp"

namespace {
constexpr int WIDTH = 1280, HEIGHT = 720;

// A stand-in for the stadium behind the overlays: sky, stands, grass.
std::unique_ptr<Sprite> backdrop() {
    auto s = std::make_unique<Sprite>();
    Graphics& g = s->graphics();
    g.beginGradientFill(Draw::vertical(0, HEIGHT * 0.45, Palette::SKY_TOP, Palette::SKY_BOTTOM));
    g.drawRect(0, 0, WIDTH, HEIGHT * 0.45);
    g.endFill();
    // The stands run from y = 144 to 324 over the lower part of the sky, which runs from 0 to 324,
    // so they have to be filled after it.
    g.beginGradientFill(Draw::vertical(HEIGHT * 0.2, HEIGHT * 0.45, Palette::STAND_MID, Palette::STAND_DARK));
    g.drawRect(0, HEIGHT * 0.2, WIDTH, HEIGHT * 0.25);
    g.endFill();
    // Eight bands of 50.4 pixels starting at y = 324 end at 727.2, just past the bottom edge, so
    // no strip is left bare there.
    for (int i = 0; i < 8; ++i) {
        g.beginFill(i % 2 ? Palette::GRASS_DARK : Palette::GRASS_LIGHT);
        g.drawRect(0, HEIGHT * (0.45 + i * 0.07), WIDTH, HEIGHT * 0.07);
        g.endFill();
    }
    // The strip widens towards the viewer, from 76.8 pixels at y = 324 to 307.2 at the bottom
    // edge. It lies on the grass, so it is filled last.
    g.beginFill(Palette::PITCH_SAND);
    Draw::polygon(g, {{WIDTH * 0.47, HEIGHT * 0.45}, {WIDTH * 0.53, HEIGHT * 0.45}, {WIDTH * 0.62, HEIGHT * 1.0},
                      {WIDTH * 0.38, HEIGHT * 1.0}});
    g.endFill();
    return s;
}

struct Screen {
    // As the game fits a desktop window of this size.
    const ScreenSize size{WIDTH, HEIGHT, 96};
    Sprite root;
    // Owns the objects on show, while root and other containers are handed plain pointers. Objects
    // nested inside a symbol, such as the shop's tiles, must be kept here too, or they would be
    // gone before write draws them.
    std::vector<std::unique_ptr<DisplayObject>> parts;

    // Takes ownership and puts the object on top of what root already holds. The reference stays
    // good when parts grows, because the vector moves its pointers and not the objects they point
    // to.
    DisplayObject& add(std::unique_ptr<DisplayObject> o) {
        root.addChild(o.get());
        parts.push_back(std::move(o));
        return *parts.back();
    }
    // A symbol scaled by the screen's scale at the middle of the screen.
    DisplayObject& centred(const std::string& symbol) {
        DisplayObject& o = add(SymbolLibrary::create(symbol));
        o.setScaleX(size.scale);
        o.setScaleY(size.scale);
        o.setX(size.stageCentre.x);
        o.setY(size.stageCentre.y);
        return o;
    }
    // The keyboard control's two buttons, showing the play prompt, where the game puts them.
    void playPrompts() {
        if (!SymbolLibrary::has("TouchControlButtonPlay")) return;
        // The insets are multiplied by the buttons' own scale, so the margins grow with them. A
        // uiScale of 0.36 would give a scale of 1.63 and insets of 97.8 across and 138.55 up.
        double scale = size.uiScale * 326 / 72, insetX = 60 * scale, insetY = 85 * scale;
        // Stage centre plus or minus display centre gives the display's edges, and the insets are
        // measured inwards from those, here from the bottom.
        double y = size.stageCentre.y + size.displayCentre.y - insetY;
        for (double x :
             {size.stageCentre.x - size.displayCentre.x + insetX, size.stageCentre.x + size.displayCentre.x - insetX}) {
            DisplayObject& b = add(SymbolLibrary::create("TouchControlButtonPlay"));
            b.setScaleX(scale);
            b.setScaleY(scale);
            b.setX(x);
            b.setY(y);
        }
    }
    // Draws root with an identity matrix, so positions given to the parts are picture pixels. A
    // failed save is reported and returned as false, which callers add to their count as 0.
    bool write(const std::filesystem::path& file) {
        BitmapData picture(WIDTH, HEIGHT, false, 0x000000);
        picture.draw(root, Matrix{}, true);
        cairo_status_t status = cairo_surface_write_to_png(picture.cairoSurface(), file.string().c_str());
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "gallery: cannot write %s\n", file.string().c_str());
            return false;
        }
        return true;
    }
};

// Each name serves twice in writeScreens, as the symbol to create and as the stem of the PNG's
// name.
const char* const HELPS[] = {"HelpIntro", "HelpHitting", "HelpLifeLost", "HelpLifeGained", "HelpSuperBallLife",
                             "HelpSuperBallSSS", "HelpSuperSixtySecs", "HelpSlow", "HelpMedium", "HelpFast",
                             "HelpPraco", "HelpNoStumps", "HelpGoldenBalls", "HelpBaseball", "HelpEvilEye",
                             "HelpGlow", "HelpHiddenRandom", "HelpGlare", "HelpGolfBalls", "HelpInvisiBalls",
                             "HelpBigStumps", "OverPrefix"};
// The over helps, which the level-modifier button joins.
bool isOverHelp(const std::string& name) {
    // The names must match those in HELPS exactly. One missing here still gets its picture, but
    // without the button.
    for (const char* n : {"HelpSlow", "HelpMedium", "HelpFast", "HelpPraco", "HelpNoStumps", "HelpGoldenBalls",
                          "HelpBaseball", "HelpEvilEye", "HelpGlow", "HelpHiddenRandom", "HelpGlare", "HelpGolfBalls",
                          "HelpInvisiBalls", "HelpBigStumps"})
        if (name == n) return true;
    return false;
}
}  // namespace

int writeScreens(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code keeps this from throwing. If the folder cannot be made, each write then fails
    // and reports it.
    std::filesystem::create_directories(folder, ec);
    int files = 0;
    for (const char* help : HELPS) {
        if (!SymbolLibrary::has(help)) continue;
        Screen s;
        s.add(backdrop());
        s.playPrompts();
        s.centred(help);
        if (isOverHelp(help) && SymbolLibrary::has("ModifyLevelBtn")) s.centred("ModifyLevelBtn");
        files += s.write(folder / (std::string(help) + ".png"));
    }
    // The helps that speak of the controls, as a touch build words them.
    registerHelpSymbols(ShotInput::buttons);
    // These symbols are created anew after the call above, so they pick up the touch wording. The
    // suffix keeps them from overwriting the first loop's files.
    for (const char* help : {"HelpIntro", "HelpHitting", "OverPrefix"}) {
        Screen s;
        s.add(backdrop());
        s.playPrompts();
        s.centred(help);
        files += s.write(folder / (std::string(help) + "_touch.png"));
    }
    // Back to the default wording, so that helps created after this point are not the touch ones.
    registerHelpSymbols();
    if (SymbolLibrary::has("LevelModifiers") && SymbolLibrary::has("LevelModHighlight")) {
        Screen s;
        s.add(backdrop());
        s.playPrompts();
        DisplayObject& shop = s.centred("LevelModifiers");
        // Offered, in force, offered, offered, dimmed: every look at once.
        const char* looks[] = {"", "light", "", "", "dim"};
        // looks has five entries and is indexed by tile, so TILE_COUNT must not go above five
        // unless looks grows with it.
        for (int i = 0; i < ShopLayout::TILE_COUNT; ++i) {
            auto tile = SymbolLibrary::create("LevelModHighlight");
            if (*looks[i]) SymbolKit::child(*tile->asContainer(), looks[i]).setAlpha(1);
            Rectangle r = ShopLayout::tile(i);
            tile->setX(r.x);
            tile->setY(r.y);
            // The tile becomes a child of the shop and not of root, so its position is in the
            // shop's coordinates and it takes on the shop's scale. Going round Screen::add means
            // handing it to parts by hand.
            shop.asContainer()->addChild(tile.get());
            s.parts.push_back(std::move(tile));
        }
        auto face = SymbolLibrary::create("CoinsBalanceBtn");
        SymbolKit::child<TextField>(*face->asContainer(), "coins").setText("1,250");
        shop.asContainer()->addChild(face.get());
        s.parts.push_back(std::move(face));
        files += s.write(folder / "Shop.png");
    }
    if (SymbolLibrary::has("PauseMenu")) {
        for (const char* frame : {"on", "off"}) {
            Screen s;
            s.add(backdrop());
            DisplayObject& menu = s.centred("PauseMenu");
            SymbolKit::child<MovieClip>(*menu.asContainer(), "sound").gotoAndStop(frame);
            files += s.write(folder / (std::string("PauseMenu_") + frame + ".png"));
        }
    }
    if (SymbolLibrary::has("PauseButton")) {
        Screen s;
        s.add(backdrop());
        DisplayObject& b = s.add(SymbolLibrary::create("PauseButton"));
        b.setScaleX(s.size.scale);
        b.setScaleY(s.size.scale);
        // The margin of 10 units is scaled like the button, and is measured from the stage's right
        // and top edges.
        b.setX(s.size.stageWidth - 10 * s.size.scale);
        b.setY(10 * s.size.scale);
        files += s.write(folder / "PauseButton.png");
    }
    for (const char* splash : {"TWSplash", "GameSplash"}) {
        if (!SymbolLibrary::has(splash)) continue;
        Screen s;
        // No backdrop here: whatever the title picture leaves uncovered shows the bitmap's own
        // fill.
        s.centred(splash);
        files += s.write(folder / (std::string(splash) + ".png"));
    }
    return files;
}
