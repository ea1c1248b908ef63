#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/Art.hpp"
#include "art/stadium/StadiumView.hpp"
#include "art/SymbolKit.hpp"
#include "config/StadiumPlaces.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"

namespace {
namespace SP = StadiumPlaces;

class StadiumArtTest : public ::testing::Test {
protected:
    void SetUp() override { Art::registerAll(); }
};

// Alpha of the picture of `o` at a point in its own units, drawn at `scale`.
struct Picture {
    BitmapFrame frame;
    double scale;
    Picture(const DisplayObject& o, double scale) : frame(convertDisplayObjectToBitmap(o, scale, scale)), scale(scale) {}
    std::uint32_t at(double x, double y) const {
        const int px = int(std::floor(x * scale - frame.offsetX)), py = int(std::floor(y * scale - frame.offsetY));
        if (px < 0 || py < 0 || px >= frame.bitmapData->width() || py >= frame.bitmapData->height()) return 0;
        return frame.bitmapData->getPixel32(px, py);
    }
    unsigned alpha(double x, double y) const { return at(x, y) >> 24; }
};
}  // namespace

TEST_F(StadiumArtTest, TheLayoutPlacesEachPieceWhereTheStadiumHasIt) {
    auto layout = SymbolLibrary::createAs<DisplayObjectContainer>("GameLayout");
    struct Place {
        const char* name;
        double x, y;
    };
    const Place places[] = {{"scoreboard", SP::scoreboard.x, SP::scoreboard.y},
                            {"dedivivize", SP::machineFoot.x, SP::machineFoot.y},
                            {"stumps", SP::deliveryOrigin.x, SP::deliveryOrigin.y},
                            {"lives", SP::lives.x, SP::lives.y},
                            {"batsman", SP::deliveryOrigin.x, SP::deliveryOrigin.y}};
    for (const Place& p : places) {
        DisplayObject& child = SymbolKit::child(*layout, p.name);
        EXPECT_DOUBLE_EQ(child.x(), p.x) << p.name;
        EXPECT_DOUBLE_EQ(child.y(), p.y) << p.name;
        EXPECT_DOUBLE_EQ(child.scaleX(), 1) << p.name;
        EXPECT_DOUBLE_EQ(child.scaleY(), 1) << p.name;
    }
    auto& outer = SymbolKit::child<DisplayObjectContainer>(*layout, "dedivivize");
    auto& inner = SymbolKit::child<DisplayObjectContainer>(outer, "dedivivize");
    DisplayObject& face = SymbolKit::child(inner, "face");
    EXPECT_DOUBLE_EQ(inner.x(), 0);
    EXPECT_DOUBLE_EQ(inner.y(), 0);
    EXPECT_DOUBLE_EQ(inner.scaleX(), 1);
    EXPECT_DOUBLE_EQ(face.x(), SP::machineEyeFromFoot.x);
    EXPECT_DOUBLE_EQ(face.y(), SP::machineEyeFromFoot.y);
}

TEST_F(StadiumArtTest, ThePitchTheArtDrawsIsThePitchThePlacesName) {
    using namespace StadiumView;
    // The camera is fitted to the flights' stumps and machine.
    EXPECT_NEAR(ground(pitchX, stumpsZ).y, SP::deliveryOrigin.y + SP::stumpsBaseY, 1e-9);
    EXPECT_NEAR(ground(pitchX, machineZ).x, SP::machineFoot.x, 1e-9);
    EXPECT_NEAR(ground(pitchX, machineZ).y, SP::machineFoot.y, 1e-9);
    EXPECT_NEAR(ground(pitchX - 0.2286 / 2, stumpsZ).x, SP::deliveryOrigin.x + SP::stumpsLeft, 1e-9);
    const P farLeft = ground(pitchX - pitchHalfWidth, pitchFarZ), farRight = ground(pitchX + pitchHalfWidth, pitchFarZ);
    EXPECT_NEAR(farLeft.y, SP::pitchFarY, 0.05);
    EXPECT_NEAR(farLeft.x, SP::pitchFarLeft, 0.05);
    EXPECT_NEAR(farRight.x, SP::pitchFarRight, 0.05);
    const double nearZ = zAt(SP::pitchNearY);
    EXPECT_NEAR(ground(pitchX - pitchHalfWidth, nearZ).x, SP::pitchNearLeft, 0.05);
    EXPECT_NEAR(ground(pitchX + pitchHalfWidth, nearZ).x, SP::pitchNearRight, 0.05);
    // The far boundary lies where the boards stand.
    EXPECT_NEAR(ground(pitchX, boundaryCentreZ + boundaryRadius).y, SP::boundaryBoardsBottom, 1e-9);
}

TEST_F(StadiumArtTest, EachScreensHitPointLiesOnItsGlass) {
    for (auto [rect, hit] : {std::pair{SP::tvScreenLeft, SP::tvHitLeft}, std::pair{SP::tvScreenRight, SP::tvHitRight}}) {
        const SP::Point p = SP::flightToDesign(hit);
        EXPECT_GT(p.x, rect.x + 10);
        EXPECT_LT(p.x, rect.x + rect.width - 10);
        EXPECT_GT(p.y, rect.y + 10);
        EXPECT_LT(p.y, rect.y + rect.height - 10);
    }
}

TEST_F(StadiumArtTest, TheBackgroundReachesPastEveryEdgeOfTheDesignArea) {
    auto background = SymbolLibrary::create("Background");
    const Rectangle b = background->getBounds(background.get());
    EXPECT_LE(b.x, -100);
    EXPECT_LE(b.y, -100);
    EXPECT_GE(b.right(), 828);
    EXPECT_GE(b.bottom(), 510);
    // And it is solid there, not only measured so: opaque a hundred units out on every side.
    const Picture picture(*background, 0.25);
    for (auto [x, y] : {std::pair{-98.0, -98.0}, std::pair{364.0, -98.0}, std::pair{826.0, -98.0},
                        std::pair{-98.0, 205.0}, std::pair{826.0, 205.0}, std::pair{-98.0, 508.0},
                        std::pair{364.0, 508.0}, std::pair{826.0, 508.0}, std::pair{364.0, 205.0}})
        EXPECT_EQ(picture.alpha(x, y), 255u) << x << "," << y;
}

TEST_F(StadiumArtTest, TheStumpsStandInTheirBoxAtTheDeliveryOrigin) {
    auto stumps = SymbolLibrary::createClip("Stumps");
    stumps->gotoAndStop("restore");
    const Picture picture(*stumps, 2);
    const BitmapData& p = *picture.frame.bitmapData;
    // Everything solid lies in the box the flights know, give or take the edge's smoothing.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if ((p.getPixel32(x, y) >> 24) < 128) continue;
            const double ux = (x + 0.5 + picture.frame.offsetX) / 2, uy = (y + 0.5 + picture.frame.offsetY) / 2;
            ASSERT_GE(ux, SP::stumpsLeft - 0.5) << ux << "," << uy;
            ASSERT_LE(ux, SP::stumpsRight + 0.5) << ux << "," << uy;
            ASSERT_GE(uy, SP::bailsY - 0.5) << ux << "," << uy;
            ASSERT_LE(uy, SP::stumpsBaseY + 0.5) << ux << "," << uy;
        }
    // Three stumps: wood at the outer edges and the middle, daylight between them.
    const double mid = (SP::bailsY + SP::stumpsBaseY) / 2;
    for (double x : {SP::stumpsLeft + 1.5, (SP::stumpsLeft + SP::stumpsRight) / 2, SP::stumpsRight - 1.5})
        EXPECT_EQ(picture.alpha(x, mid), 255u) << x;
    for (double x : {SP::stumpsLeft + 7.2, SP::stumpsRight - 7.2}) EXPECT_EQ(picture.alpha(x, mid), 0u) << x;
    // The bails sit on top, at the height the flights know.
    EXPECT_EQ(picture.alpha(-20, SP::bailsY + 1), 255u);
    EXPECT_EQ(picture.alpha(-20, SP::bailsY - 1.5), 0u);
}

TEST_F(StadiumArtTest, TheStumpsHaveEveryLabelAndTheCartwheelRunsToTheLastFrame) {
    auto stumps = SymbolLibrary::createClip("Stumps");
    const char* labels[] = {"restore", "noStumps", "bigstumps", "break", "bigbreakcentre", "bigbreakoff", "cartwheel"};
    int previous = 0;
    for (const char* l : labels) {
        EXPECT_GT(stumps->frameOfLabel(l), previous) << l;
        previous = stumps->frameOfLabel(l);
    }
    EXPECT_EQ(stumps->frameOfLabel("restore"), 1);
    const int cartwheel = stumps->frameOfLabel("cartwheel");
    EXPECT_GE(stumps->totalFrames() - cartwheel, 8) << "the stumps take a while to fly apart";
    for (int k = cartwheel; k <= stumps->totalFrames(); ++k) {
        stumps->gotoAndStop(k);
        EXPECT_EQ(stumps->currentLabel(), "cartwheel") << k;
    }
    // No stumps is an empty picture.
    stumps->gotoAndStop("noStumps");
    EXPECT_TRUE(stumps->getBounds(stumps.get()).isEmpty());
}

TEST_F(StadiumArtTest, TheRunwayLightsRunAsLongAsTheMeterAfterShort) {
    auto lights = SymbolLibrary::createClip("PitchLineLights");
    const int shortFrame = lights->frameOfLabel("short");
    const double afterShort = (lights->totalFrames() - shortFrame) / 30.0;
    EXPECT_NEAR(afterShort, 1.3, 0.05);
    // From "short" on the lights come towards the batsman: the lit part grows downwards.
    lights->gotoAndStop(shortFrame);
    const double firstBottom = lights->getBounds(lights.get()).bottom();
    double previousBottom = firstBottom;
    for (int k = shortFrame + 1; k <= lights->totalFrames(); ++k) {
        lights->gotoAndStop(k);
        const double bottom = lights->getBounds(lights.get()).bottom();
        EXPECT_GE(bottom, previousBottom) << k;
        previousBottom = bottom;
    }
    // At the end they reach the batsman's crease, under him.
    EXPECT_GT(previousBottom, SP::deliveryOrigin.y + SP::batsmanPadsBottom - SP::designCentre.y);
}

TEST_F(StadiumArtTest, TheSearchlightsHaveFourLightsGovernedByTheFirst) {
    auto lights = SymbolLibrary::createAs<DisplayObjectContainer>("Searchlights");
    const int frames = SymbolKit::child<MovieClip>(*lights, "light1").totalFrames();
    EXPECT_EQ(frames, 60);
    for (int i = 2; i <= 4; ++i)
        EXPECT_GE(SymbolKit::child<MovieClip>(*lights, "light" + std::to_string(i)).totalFrames(), frames) << i;
}

TEST_F(StadiumArtTest, CameraFlashesAndTheSearchlightsOnTheLivesEndInTheDark) {
    // The game holds the last frame of both, and waits for the searchlights to end.
    for (const char* name : {"Cameras", "SearchlightsOnLives", "Praco"}) {
        auto clip = SymbolLibrary::createClip(name);
        EXPECT_GT(clip->totalFrames(), 15) << name;
        EXPECT_LT(clip->totalFrames(), 120) << name;
        clip->gotoAndStop(clip->totalFrames());
        EXPECT_TRUE(clip->getBounds(clip.get()).isEmpty()) << name;
        clip->gotoAndStop(clip->totalFrames() / 2);
        EXPECT_FALSE(clip->getBounds(clip.get()).isEmpty()) << name;
    }
}

// The drawings a clip's visible shapes show on each frame, by their commands:
// the renderer keeps one picture for each drawing at a scale.
std::set<std::uint64_t> drawingsShown(MovieClip& clip, int from, int to, std::size_t* mostAtOnce = nullptr) {
    std::set<std::uint64_t> out;
    for (int k = from; k <= to; ++k) {
        clip.gotoAndStop(k);
        std::size_t lit = 0;
        for (const DisplayObject* child : clip.children()) {
            const auto* shape = dynamic_cast<const Shape*>(child);
            if (!shape || !shape->visible()) continue;
            ++lit;
            out.insert(shape->graphics().contentHash());
        }
        if (mostAtOnce) *mostAtOnce = std::max(*mostAtOnce, lit);
    }
    return out;
}

TEST_F(StadiumArtTest, CameraFlashesAreThreeDrawingsWhereverTheyGoOff) {
    // Every flash at a strength is one drawing placed at its spot in the
    // stands, so all of them share three pictures however many go off.
    auto clip = SymbolLibrary::createClip("Cameras");
    std::size_t mostAtOnce = 0;
    const std::set<std::uint64_t> drawings = drawingsShown(*clip, 1, clip->totalFrames(), &mostAtOnce);
    EXPECT_EQ(drawings.size(), 3u);
    EXPECT_GT(mostAtOnce, 3u);
    // The flashes stay in the stands, off the screens.
    for (const DisplayObject* child : clip->children()) {
        const double x = child->x() + SP::designCentre.x, y = child->y() + SP::designCentre.y;
        for (const SP::Rect& tv : {SP::tvScreenLeft, SP::tvScreenRight})
            EXPECT_FALSE(x > tv.x && x < tv.x + tv.width && y > tv.y && y < tv.y + tv.height) << child->name();
    }
}

TEST_F(StadiumArtTest, TheSearchlightsOnTheLivesHoldTheirPicturesOnceTheyAreOnTheLights) {
    // The beams swing in over the first frames; from then on they, the lamps
    // and the pool on the lights change only by their alpha and scale, so
    // the frames they hold show drawings already drawn.
    auto clip = SymbolLibrary::createClip("SearchlightsOnLives");
    const int settled = 18, leaving = 48;
    const std::set<std::uint64_t> arriving = drawingsShown(*clip, 1, settled);
    std::set<std::uint64_t> all = arriving;
    for (std::uint64_t d : drawingsShown(*clip, settled + 1, clip->totalFrames())) all.insert(d);
    EXPECT_LE(all.size(), arriving.size() + 1);
    // The pool pulses on the lights while the beams hold, and they fade out together.
    auto& pool = SymbolKit::child(*clip, "pool");
    std::set<double> pulse;
    for (int k = settled; k <= leaving; ++k) {
        clip->gotoAndStop(k);
        EXPECT_TRUE(pool.visible()) << k;
        pulse.insert(pool.scaleX());
    }
    EXPECT_GT(pulse.size(), 2u);
    clip->gotoAndStop(clip->totalFrames() - 2);
    EXPECT_LT(SymbolKit::child(*clip, "beam1").alpha(), 0.2);
    EXPECT_LT(pool.alpha(), 0.2);
}

TEST_F(StadiumArtTest, TheScoreboardFitsItsLongestTextsOnOneLine) {
    auto board = SymbolLibrary::createAs<DisplayObjectContainer>("Scoreboard");
    const Rectangle outline = board->getBounds(board.get());
    for (const char* name : {"score", "lives"}) {
        auto& field = SymbolKit::child<TextField>(*board, name);
        field.setText("X");
        const double oneLine = field.textHeight();
        for (const char* text : {"SCORE 1,000,000", "LEVEL 48.6", "60 SECONDS", "1 SECOND"}) {
            field.setText(text);
            EXPECT_DOUBLE_EQ(field.textHeight(), oneLine) << name << ": " << text;
        }
        // The field lies on the board.
        EXPECT_GE(field.x(), outline.x);
        EXPECT_LE(field.x() + field.width(), outline.right());
        EXPECT_GE(field.y(), outline.y);
        EXPECT_LE(field.y() + field.height(), outline.bottom());
    }
}

TEST_F(StadiumArtTest, TheScreensFramesStandAtTheirGlassInDesignUnits) {
    for (auto [name, rect] : {std::pair{"TVScreenLeft", SP::tvScreenLeft}, std::pair{"TVScreenRight", SP::tvScreenRight}}) {
        auto frame = SymbolLibrary::create(name);
        const Picture picture(*frame, 1);
        // Dark glass in the middle, a frame round it, nothing well outside it.
        const std::uint32_t glass = picture.at(rect.x + rect.width / 2, rect.y + rect.height / 2);
        EXPECT_EQ(glass >> 24, 255u) << name;
        EXPECT_LT((glass >> 16 & 0xFF) + (glass >> 8 & 0xFF) + (glass & 0xFF), 3u * 60) << name;
        EXPECT_EQ(picture.alpha(rect.x - 2, rect.y + rect.height / 2), 255u) << name;
        EXPECT_EQ(picture.alpha(rect.x - 30, rect.y + rect.height / 2), 0u) << name;
    }
}

TEST_F(StadiumArtTest, TheLaserShinesFromTheMachinesEye) {
    auto laser = SymbolLibrary::create("Laser");
    const Picture picture(*laser, 1);
    const double ex = SP::machineFoot.x + SP::machineEyeFromFoot.x - SP::designCentre.x;
    const double ey = SP::machineFoot.y + SP::machineEyeFromFoot.y - SP::designCentre.y;
    const std::uint32_t eye = picture.at(ex, ey);
    EXPECT_GT(eye >> 24, 200u);
    EXPECT_GT(eye >> 16 & 0xFF, 200u);
    // Far from the eye's beams the picture is nearly clear in the middle of the field.
    EXPECT_LT(picture.alpha(ex, ey + 120), 90u);
}

TEST_F(StadiumArtTest, EveryWordOnTheBoardsStandsWholeBetweenWhatStandsBeforeThem) {
    // The fixed things in front of the boards: the two screens on their
    // stands, the machine and the batsman waiting in his stance. Drawn in the
    // background's units, each covers a word if it is solid over any of it.
    struct Front {
        const char* name;
        std::unique_ptr<DisplayObject> picture;
        double x, y;  // where its origin stands in the background
    };
    std::vector<Front> fronts;
    fronts.push_back({"TVScreenLeft", SymbolLibrary::create("TVScreenLeft"), 0, 0});
    fronts.push_back({"TVScreenRight", SymbolLibrary::create("TVScreenRight"), 0, 0});
    auto machine = SymbolLibrary::createAs<DisplayObjectContainer>("Dedivivize");
    fronts.push_back({"Dedivivize", std::move(machine), SP::machineFoot.x, SP::machineFoot.y});
    auto stance = SymbolLibrary::createClip("Stance");
    stance->gotoAndStop(1);
    fronts.push_back({"Stance", std::move(stance), SP::deliveryOrigin.x, SP::deliveryOrigin.y});
    const double scale = 4;
    std::vector<Picture> pictures;
    pictures.reserve(fronts.size());
    for (const Front& f : fronts) pictures.emplace_back(*f.picture, scale);

    auto background = SymbolLibrary::createAs<DisplayObjectContainer>("Background");
    auto& boards = SymbolKit::child<DisplayObjectContainer>(*background, "boards");
    int seen = 0;
    for (const DisplayObject* child : boards.children()) {
        const auto* word = dynamic_cast<const TextField*>(child);
        if (!word) continue;
        const Rectangle at = word->getBounds(background.get());
        if (at.right() > 0 && at.x < 728) ++seen;
        // The glyphs' own box, inside the field's line.
        const double left = at.x + (at.width - word->textWidth()) / 2, top = at.y + at.height * 0.2;
        const double right = left + word->textWidth(), bottom = at.bottom() - at.height * 0.2;
        for (std::size_t i = 0; i < fronts.size(); ++i) {
            bool covered = false;
            for (double y = top; y <= bottom && !covered; y += 0.25)
                for (double x = left; x <= right && !covered; x += 0.25)
                    covered = pictures[i].alpha(x - fronts[i].x, y - fronts[i].y) > 100;
            EXPECT_FALSE(covered) << '"' << word->text() << "\" at x " << at.x << " is cut by " << fronts[i].name;
        }
    }
    // The screen of the common shape shows a good row of them.
    EXPECT_GE(seen, 6);
}
