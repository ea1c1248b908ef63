// Renders every frame of every registered symbol to a PNG file, for review.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BatsmanSheets.hpp"
#include "Screens.hpp"
#include "StadiumMoments.hpp"
#include "StatsScreens.hpp"
#include "art/Art.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "config/StadiumPlaces.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "platform/display/TextField.hpp"

namespace {
// Pixels per unit for the single-symbol pictures; the sheets and the scenes work out their own
// scales.
constexpr double SCALE = 2;

// Turns a failed save into a message and false, so one bad picture does not end the run and the
// result can be added to a count.
bool writePng(const BitmapData& picture, const std::filesystem::path& file) {
    try {
        picture.savePng(file);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return false;
    }
}

// Frame 7 with the label "hit" becomes "007_hit". Several labels on one frame are all appended,
// and the padding keeps files in frame order up to 999.
std::string frameName(const MovieClip& clip, int frame) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", frame);
    std::string name = number;
    for (auto& l : clip.currentLabels())
        if (l.frame == frame) name += "_" + l.name;
    return name;
}
// Every frame of a clip on one sheet, each at the same registration point,
// numbered, on a mid grey so both light and dark drawings show.
bool writeSheet(MovieClip& clip, const std::filesystem::path& file) {
    Rectangle all;
    bool first = true;
    for (int k = 1; k <= clip.totalFrames(); ++k) {
        clip.gotoAndStop(k);
        // Bounds are taken in the clip's own coordinates, so the union of all frames shares one
        // registration point and the drawings do not jump from cell to cell.
        Rectangle b = clip.getBounds(&clip);
        if (b.isEmpty()) continue;
        // The first drawn frame replaces the rectangle instead of being merged with it, so the
        // starting value never stretches the union. Empty frames are left out for the same reason.
        if (first) all = b;
        else {
            double l = std::min(all.x, b.x), t = std::min(all.y, b.y);
            all = {l, t, std::max(all.right(), b.right()) - l, std::max(all.bottom(), b.bottom()) - t};
        }
        first = false;
    }
    // A clip that draws nothing in any frame has no size to lay out, so no sheet is written.
    if (first) return false;
    const int n = clip.totalFrames();
    // Picks a column count that makes the sheet somewhat wider than tall. For 24 square frames,
    // the root of 24 * 1.6 is about 6.2, giving 7 columns and 4 rows.
    const int columns = std::max(1, std::min(n, int(std::ceil(std::sqrt(n * all.height / std::max(1.0, all.width) * 1.6)))));
    const int rows = (n + columns - 1) / columns;
    // Enlarges at most twice and shrinks large clips towards 2400 pixels a side. With 24 frames of
    // 600 by 300 there are 5 columns, so the scale is 2400 / 3000 = 0.8; the cell margins come on
    // top and make the sheet 2420 wide.
    const double scale = std::min(2.0, std::min(2400.0 / (columns * all.width), 2400.0 / (rows * (all.height + 8))));
    const double cellW = all.width * scale + 4, cellH = all.height * scale + 16;
    BitmapData sheet(int(columns * cellW), int(rows * cellH), true, 0xFF606870);
    for (int k = 1; k <= n; ++k) {
        clip.gotoAndStop(k);
        const double cx = ((k - 1) % columns) * cellW, cy = ((k - 1) / columns) * cellH;
        sheet.fillRect({cx + 1, cy + 13, cellW - 2, cellH - 14}, 0xFF4A525A);
        // The order matters: the union's corner moves to zero, is scaled there, and only then
        // moves into the cell, so the cell offset itself is not scaled. The 14 pixels above leave
        // room for the number.
        Matrix m;
        m.translate(-all.x, -all.y);
        m.scale(scale, scale);
        m.translate(cx + 2, cy + 14);
        sheet.draw(clip, m, true);
        TextField number;
        number.setText(std::to_string(k) + (clip.currentLabel().empty() ? "" : " " + clip.currentLabel()));
        number.setSize(10);
        number.setTextColor(0xFFFFFF);
        Matrix at;
        at.translate(cx + 3, cy);
        sheet.draw(number, at, true);
    }
    // Puts the clip back on its first frame, since main goes on to use the same object for its
    // inner clips.
    clip.gotoAndStop(1);
    return writePng(sheet, file);
}

// The stadium as the game composes it, at 1280 x 720, in each lighting: the
// background with its overlay, the pitch lines, the screens' frames, the
// scoreboard, the pieces other symbols draw where they exist, the stumps and
// the lighting on top.
struct SceneLight {
    // Becomes part of the file name, and "bright" is also the name that selects the light used on
    // the extra screen shapes.
    const char* name;
    const char* overlay;               // laid on the background at the design centre
    std::vector<const char*> lighting; // laid on top of everything at the design centre
    // Selects the blackout versions of the right television picture and the machine's face.
    bool dark;
    bool celebrating = false;          // the banner, flashes and searchlights on
};

// Takes over the object and hands it to the parent. Later additions lie above earlier ones, so the
// order of calls is the stacking order of the scene.
void addAt(Sprite& parent, std::unique_ptr<DisplayObject> o, double x, double y) {
    o->setX(x);
    o->setY(y);
    parent.addOwnedChild(std::move(o));
}

// Does nothing when the symbol is not registered, so a scene can be composed from whatever exists.
// The label is used only if the symbol is a movie clip.
void addIfDrawn(Sprite& parent, const char* name, double x, double y, const char* label = nullptr) {
    if (!SymbolLibrary::has(name)) return;
    std::unique_ptr<DisplayObject> o = SymbolLibrary::create(name);
    if (auto* clip = dynamic_cast<MovieClip*>(o.get()); clip && label) clip->gotoAndStop(label);
    addAt(parent, std::move(o), x, y);
}

int writeScenes(const std::filesystem::path& out) {
    const SceneLight lights[] = {{"bright", nullptr, {"Floodlights"}, false},
                                 {"spotlights", "Spotlights", {"SpotlightFlare"}, false},
                                 {"blackout", "Blackout", {}, true},
                                 {"glare", nullptr, {"Floodlights", "Glare"}, false},
                                 {"evileye", "Spotlights", {"Laser"}, false},
                                 {"celebration", nullptr, {"Floodlights"}, false, true}};
    // The usual screen in every light; a very wide and a nearly square one in the bright, to see the margins.
    struct Screen {
        double width, height;
        const char* suffix;
        // Limits the two extra shapes to one light each, so the run attempts 6 + 1 + 1 = 8 scenes.
        bool brightOnly;
    };
    const Screen screens[] = {{1280, 720, "", false}, {1280, 540, "_wide", true}, {960, 768, "_square", true}};
    int files = 0;
    namespace SP = StadiumPlaces;
    for (const Screen& screen : screens)
    for (const SceneLight& light : lights) {
        // Compared through std::string because two char pointers would compare addresses, not
        // text.
        if (screen.brightOnly && std::string(light.name) != "bright") continue;
        const double width = screen.width, height = screen.height;
        // As ScreenSize fits the design area: by height on wide screens, by width on narrow ones.
        const double aspect = width / height;
        // At 1280 x 540 the aspect is 2.37, so height decides: 540 / 410 is about 1.317. At 960 x
        // 768 it is 1.25, so width decides: 960 / 728 is about 1.319. Between the two limits the
        // larger ratio is used, so the area covers the screen.
        const double scale = aspect > 16.0 / 9 ? height / 410 : aspect < 4.0 / 3 ? width / 728 : std::max(height / 410, width / 728);
        // Centres the scaled area. The wide screen gets about 160.6 pixels on each side; at 1280 x
        // 720 the vertical offset is about -0.44, so a sliver is cut off rather than left bare.
        const double offsetX = (width - 728 * scale) / 2, offsetY = (height - 410 * scale) / 2;
        Sprite root;
        auto design = std::make_unique<Sprite>();
        // This reference stays valid after the move below, because only ownership passes to root
        // and the sprite itself stays where it is.
        Sprite& d = *design;
        d.setScaleX(scale);
        d.setScaleY(scale);
        d.setX(offsetX);
        d.setY(offsetY);
        root.addOwnedChild(std::move(design));
        addIfDrawn(d, "Background", 0, 0);
        if (light.overlay) addIfDrawn(d, light.overlay, SP::designCentre.x, SP::designCentre.y);
        if (light.celebrating && SymbolLibrary::has("AnimatedTiersBase")) {
            std::unique_ptr<DisplayObject> strip = SymbolLibrary::create("AnimatedTiersBase");
            ColorTransform red;
            red.setColor(0xFF0000);
            strip->setColorTransform(red);
            addAt(d, std::move(strip), SP::designCentre.x, SP::designCentre.y);
            std::unique_ptr<MovieClip> words = SymbolLibrary::createClip("AnimatedTiersAnimation");
            // Frame 20 is chosen before the text fields are fetched, so the words are set on the
            // children present at that frame.
            words->gotoAndStop(20);
            for (int i = 1; i <= 4; ++i) {
                // Relies on holders named textField1 to textField4, each with a TextField called
                // "textField" inside; neither lookup is checked.
                auto* holder = words->getChildByName("textField" + std::to_string(i))->asContainer();
                static_cast<TextField*>(holder->getChildByName("textField"))->setText("GREAT SHOT!");
            }
            addAt(d, std::move(words), SP::designCentre.x, SP::designCentre.y);
        }
        if (SymbolLibrary::has("PitchLines")) {
            std::unique_ptr<DisplayObject> lines = SymbolLibrary::create("PitchLines");
            ColorTransform green;
            green.setColor(0x00CC00);
            lines->setColorTransform(green);
            addAt(d, std::move(lines), SP::designCentre.x, SP::designCentre.y);
        }
        if (SymbolLibrary::has("Scoreboard")) {
            std::unique_ptr<DisplayObject> board = SymbolLibrary::create("Scoreboard");
            auto* c = board->asContainer();
            // dynamic_cast gives null for a child that is absent or of another type, so a
            // scoreboard without this field is still drawn.
            if (auto* f = dynamic_cast<TextField*>(c->getChildByName("score"))) f->setText("SCORE 1,000,000");
            if (auto* f = dynamic_cast<TextField*>(c->getChildByName("lives"))) f->setText("LEVEL 48.6");
            addAt(d, std::move(board), SP::scoreboard.x, SP::scoreboard.y);
        }
        addIfDrawn(d, "TVScreenLeft", 0, 0);
        addIfDrawn(d, "TVScreenRight", 0, 0);
        // What the televisions show: a still on the left, the machine's close-up on the right.
        addIfDrawn(d, "TVImagesLeft", SP::designCentre.x, SP::designCentre.y, "welcome");
        addIfDrawn(d, light.dark ? "DedivivizeTVRightBlackout" : "DedivivizeTVRight", SP::designCentre.x,
                   SP::designCentre.y, "freeze");
        if (light.celebrating) {
            addIfDrawn(d, "Cameras", SP::designCentre.x, SP::designCentre.y, nullptr);
            if (auto* c = dynamic_cast<MovieClip*>(d.getChildAt(d.numChildren() - 1))) c->gotoAndStop(4);
            if (SymbolLibrary::has("Searchlights")) {
                std::unique_ptr<DisplayObject> lights = SymbolLibrary::create("Searchlights");
                for (int i = 1; i <= 4; ++i)
                    if (auto* l = dynamic_cast<MovieClip*>(lights->asContainer()->getChildByName("light" + std::to_string(i))))
                        l->gotoAndStop(12);
                addAt(d, std::move(lights), SP::designCentre.x, SP::designCentre.y);
            }
            addIfDrawn(d, "SearchlightsOnLives", SP::designCentre.x, SP::designCentre.y, nullptr);
            if (auto* c = dynamic_cast<MovieClip*>(d.getChildAt(d.numChildren() - 1))) c->gotoAndStop(30);
        }
        addIfDrawn(d, "Lives", SP::lives.x, SP::lives.y);
        // The face is positioned by the machine's eye rather than its foot, so the offset is added
        // here; unlike the batsman's sheets, this stays in design coordinates.
        const SP::Point eye{SP::machineFoot.x + SP::machineEyeFromFoot.x, SP::machineFoot.y + SP::machineEyeFromFoot.y};
        addIfDrawn(d, "Dedivivize", SP::machineFoot.x, SP::machineFoot.y);
        addIfDrawn(d, light.dark ? "DedivivizeFaceBlackout" : "DedivivizeFace", eye.x, eye.y, "straight");
        addIfDrawn(d, "Stance", SP::deliveryOrigin.x, SP::deliveryOrigin.y);
        addIfDrawn(d, "Stumps", SP::deliveryOrigin.x, SP::deliveryOrigin.y, "restore");
        // Added last so that the light falls over the batsman and stumps as well.
        for (const char* name : light.lighting) addIfDrawn(d, name, SP::designCentre.x, SP::designCentre.y);
        // Starts as opaque black, which is what shows wherever the scene draws nothing, such as
        // margins the background does not reach.
        BitmapData picture(int(width), int(height), true, 0xFF000000);
        // Draws root rather than the design sprite so that the latter's scale and offset take
        // effect.
        picture.draw(root, Matrix(), true);
        files += writePng(picture, out / (std::string("Scene_") + light.name + screen.suffix + ".png"));
    }
    return files;
}
}  // namespace

// Returns 2 for missing arguments, 1 if the folder cannot be made or a stage failed, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [name prefix...]\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "gallery: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    // Must come before the loop below, which takes its list of names from the library.
    Art::registerAll();
    // Only the symbols whose names start with one of the prefixes given ("Scene" for the stadium scenes).
    std::vector<std::string> prefixes(argv + 2, argv + argc);
    // The fixed stages pass their own names through this too. An argument "Sta" selects the
    // stance, the stadium moments and the statistics screens, whereas "Stadium_x" does not select
    // the moments.
    auto wanted = [&](const std::string& name) {
        if (prefixes.empty()) return true;
        for (const std::string& p : prefixes)
            if (name.rfind(p, 0) == 0) return true;
        return false;
    };
    int files = 0, failures = 0;
    for (const std::string& name : SymbolLibrary::names()) {
        if (!wanted(name)) continue;
        // Each symbol has its own try, so one that throws is counted as a failure and the rest are
        // still rendered.
        try {
            std::unique_ptr<DisplayObject> symbol = SymbolLibrary::create(name);
            if (auto* clip = dynamic_cast<MovieClip*>(symbol.get())) {
                for (int k = 1; k <= clip->totalFrames(); ++k) {
                    clip->gotoAndStop(k);
                    BitmapFrame f = convertDisplayObjectToBitmap(*clip, SCALE, SCALE);
                    files += writePng(*f.bitmapData, out / (name + "_" + frameName(*clip, k) + ".png"));
                }
                // A symbol whose eye the code tints is also shown in the three speed colours.
                if (DisplayObject* eye = clip->getChildByName("eyeColour")) {
                    const std::pair<const char*, ColorTransform> tints[] = {
                        {"fast", Constant::COLOR_TRANSFORM_BOWLO_RED},
                        {"medium", Constant::COLOR_TRANSFORM_BOWLO_GREEN},
                        {"slow", Constant::COLOR_TRANSFORM_BOWLO_BLUE}};
                    // The frames are rendered again for each tint, with the speed added to the
                    // name so that the untinted pictures are not overwritten.
                    for (const auto& [speed, tint] : tints) {
                        eye->setColorTransform(tint);
                        for (int k = 1; k <= clip->totalFrames(); ++k) {
                            clip->gotoAndStop(k);
                            BitmapFrame f = convertDisplayObjectToBitmap(*clip, SCALE, SCALE);
                            files += writePng(*f.bitmapData,
                                              out / (name + "_" + frameName(*clip, k) + "_" + speed + ".png"));
                        }
                    }
                }
                // A single frame needs no sheet, as its own picture already shows everything.
                if (clip->totalFrames() > 1) files += writeSheet(*clip, out / ("Sheet_" + name + ".png"));
            } else {
                BitmapFrame f = convertDisplayObjectToBitmap(*symbol, SCALE, SCALE);
                files += writePng(*f.bitmapData, out / (name + ".png"));
            }
            // A named clip inside a symbol (a screen on a backdrop, a button with
            // "off" and "on") is shown at each of its frames, in place.
            if (auto* container = symbol->asContainer()) {
                // Looks only at direct children; clips nested more deeply are not stepped through.
                for (DisplayObject* child : container->children()) {
                    auto* inner = dynamic_cast<MovieClip*>(child);
                    // The child's name is part of the file name, so unnamed clips are skipped, as
                    // are those with nothing but one frame to show.
                    if (!inner || inner->name().empty() || inner->totalFrames() < 2) continue;
                    const int shown = inner->currentFrame();
                    for (int k = 1; k <= inner->totalFrames(); ++k) {
                        // The frame the child already stands on is left out, as the symbol's
                        // ordinary pictures cover it.
                        if (k == shown) continue;
                        inner->gotoAndStop(k);
                        BitmapFrame f = convertDisplayObjectToBitmap(*symbol, SCALE, SCALE);
                        files += writePng(*f.bitmapData,
                                          out / (name + "_" + inner->name() + "_" + frameName(*inner, k) + ".png"));
                    }
                    // Puts the child back, so that the pictures of the next child differ only in
                    // that one.
                    inner->gotoAndStop(shown);
                }
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gallery: %s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    if (wanted("Batsman")) files += writeBatsmanSheets(out / "batsman");
    try {
        if (wanted("Scene")) files += writeScenes(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: the stadium scene: %s\n", e.what());
        ++failures;
    }
    std::printf("gallery: %d pictures of %zu symbols in %s\n", files, SymbolLibrary::names().size(), out.string().c_str());
    // This stage does not ask wanted, so the whole screens are written whatever prefixes are
    // given.
    std::printf("gallery: %d whole screens in %s\n", writeScreens(out / "screens"), (out / "screens").string().c_str());
    try {
        if (wanted("Stadium_"))
            std::printf("gallery: %d stadium moments in %s\n", writeStadiumMoments(out / "stadium"),
                        (out / "stadium").string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: the stadium moments: %s\n", e.what());
        ++failures;
    }
    if (wanted("StatsScreen")) {
        // A negative result means the stage failed; zero or more is the number of pictures.
        const int stats = writeStatsScreens(out / "screens");
        if (stats < 0) ++failures;
        else std::printf("gallery: %d pictures of the statistics screen in %s\n", stats, (out / "screens").string().c_str());
    }
    // Failures here are exceptions that reached main and a failed statistics stage. A picture that
    // writePng could not save only lowers the count and leaves the exit code as it is.
    return failures ? 1 : 0;
}
