#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/Art.hpp"
#include "art/figures/DedivivizeDrawing.hpp"
#include "art/Icons.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/Constant.hpp"
#include "config/StadiumPlaces.hpp"
#include "engine/display/convertClipToBitmaps.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "platform/display/BitmapData.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;

struct MachineArt : ::testing::Test {
    void SetUp() override { Art::registerAll(); }
};

std::unique_ptr<MovieClip> clipAt(const std::string& symbol, const std::string& label) {
    auto c = SymbolLibrary::createClip(symbol);
    c->gotoAndStop(label);
    return c;
}

// Both pictures, taken as the builder takes them, are the same pixel for pixel.
bool samePicture(MovieClip& a, MovieClip& b) {
    BitmapFrame fa = convertDisplayObjectToBitmap(a, 2, 2), fb = convertDisplayObjectToBitmap(b, 2, 2);
    return fa.offsetX == fb.offsetX && fa.offsetY == fb.offsetY && fa.bitmapData->compare(*fb.bitmapData) == 0;
}

bool close(std::uint32_t argb, std::uint32_t rgb, int tolerance) {
    auto ch = [](std::uint32_t v, int s) { return int((v >> s) & 0xFF); };
    return std::abs(ch(argb, 16) - ch(rgb, 16)) <= tolerance && std::abs(ch(argb, 8) - ch(rgb, 8)) <= tolerance &&
           std::abs(ch(argb, 0) - ch(rgb, 0)) <= tolerance && ch(argb, 24) == 255;
}

}  // namespace

TEST_F(MachineArt, FacesCarryTheTintedEyeAndTheLabelsTheCodeShows) {
    for (const char* name : {"DedivivizeFace", "DedivivizeFaceBlackout"}) {
        auto face = SymbolLibrary::createClip(name);
        for (const std::string& label :
             {Constant::BOWLO_FRAME_STRAIGHT, Constant::BOWLO_FRAME_FROWN, Constant::BOWLO_FRAME_SURPRISED,
              Constant::BOWLO_FRAME_SINISTER, Constant::BOWLO_FRAME_CLOSED})
            EXPECT_TRUE(face->hasLabel(label)) << name << " " << label;
    }
    for (const char* name : {"DedivivizeFace", "DedivivizeFaceBlackout", "DedivivizeFaceClosing", "DedivivizeFaceOpening"})
        EXPECT_NO_THROW(SymbolKit::child(*SymbolLibrary::createClip(name), "eyeColour")) << name;
}

TEST_F(MachineArt, TheBlinkEndsShutAndOpensBackToTheStraightLook) {
    // A speed set with the eye held closed shows the closing face at the time
    // the lit face was showing: "closed" must lie at or past the closing face's end.
    auto face = SymbolLibrary::createClip("DedivivizeFace");
    auto closing = SymbolLibrary::createClip("DedivivizeFaceClosing");
    BitmapFrames faceFrames = convertClipToBitmaps(*face, 30, none);
    BitmapFrames closingFrames = convertClipToBitmaps(*closing, 30, none);
    ASSERT_TRUE(faceFrames.labels);
    EXPECT_GE(faceFrames.labels->at(Constant::BOWLO_FRAME_CLOSED), closingFrames.frames.back().time);

    auto shut = clipAt("DedivivizeFace", Constant::BOWLO_FRAME_CLOSED);
    auto open = clipAt("DedivivizeFace", Constant::BOWLO_FRAME_STRAIGHT);
    auto opening = SymbolLibrary::createClip("DedivivizeFaceOpening");
    closing->gotoAndStop(closing->totalFrames());
    EXPECT_TRUE(samePicture(*closing, *shut));
    closing->gotoAndStop(1);
    EXPECT_TRUE(samePicture(*closing, *open));
    opening->gotoAndStop(1);
    EXPECT_TRUE(samePicture(*opening, *shut));
    opening->gotoAndStop(opening->totalFrames());
    EXPECT_TRUE(samePicture(*opening, *open));
}

TEST_F(MachineArt, TheMeterReleasesTheBallInAboutOnePointThreeSeconds) {
    // n frames release (n - 1)/30 s after the meter starts: after the short
    // bowl's 1.2 s of lights, and with the full bowl's 0.3167 s well inside
    // the bonus's 2 s between balls.
    const int meter = SymbolLibrary::createClip("DedivivizeMeter")->totalFrames();
    const double release = (meter - 1) / 30.0;
    EXPECT_NEAR(release, 1.3, 0.05);
    EXPECT_GT(release, 1.2);
    EXPECT_LT(0.3167 + release, 2.0);
    EXPECT_LE(SymbolLibrary::createClip("DedivivizeBulge")->totalFrames(), meter);
    EXPECT_LE(SymbolLibrary::createClip("DedivivizeFunnel")->totalFrames(), meter);
}

TEST_F(MachineArt, TheBodyHoldsItsFaceWhereTheLayoutHangsIt) {
    auto body = SymbolLibrary::createClip("Dedivivize");
    auto& inner = SymbolKit::child<DisplayObjectContainer>(*body, "dedivivize");
    auto& face = SymbolKit::child<MovieClip>(inner, "face");
    EXPECT_TRUE(face.hasLabel(Constant::BOWLO_FRAME_SINISTER));
    EXPECT_DOUBLE_EQ(face.x(), StadiumPlaces::machineEyeFromFoot.x);
    EXPECT_DOUBLE_EQ(face.y(), StadiumPlaces::machineEyeFromFoot.y);
}

TEST_F(MachineArt, TheBallLeavesByTheMouthAndTheMachineStandsOnItsFoot) {
    auto body = SymbolLibrary::createClip("Dedivivize");
    auto& inner = SymbolKit::child<DisplayObjectContainer>(*body, "dedivivize");
    inner.removeChild(inner.getChildByName("face"));
    const double s = 4;
    BitmapFrame f = convertDisplayObjectToBitmap(*body, s, s);
    auto at = [&](double x, double y) {
        return f.bitmapData->getPixel32(int(std::floor(x * s - f.offsetX)), int(std::floor(y * s - f.offsetY)));
    };
    const StadiumPlaces::Point mouth = StadiumPlaces::flightToDesign(StadiumPlaces::releasePoint);
    const double mx = mouth.x - StadiumPlaces::machineFoot.x, my = mouth.y - StadiumPlaces::machineFoot.y;
    // The mouth is a dark hole about as wide as the ball (3 units) ...
    for (double dx : {-1.0, 0.0, 1.0}) {
        std::uint32_t p = at(mx + dx, my);
        EXPECT_LT(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF), 3u * 40) << dx;
    }
    // ... ringed with light steel.
    std::uint32_t ring = at(mx, my - 3.2);
    EXPECT_GT(((ring >> 16) & 0xFF) + ((ring >> 8) & 0xFF) + (ring & 0xFF), 3u * 90);
    // It stands on its wheels at its foot, its shadow spread round the foot.
    for (double x : {-17.0, 17.0}) {
        std::uint32_t tyre = at(x, -0.8);
        EXPECT_EQ(tyre >> 24, 255u) << x;
        EXPECT_LT(((tyre >> 16) & 0xFF) + ((tyre >> 8) & 0xFF) + (tyre & 0xFF), 3u * 40) << x;
    }
    EXPECT_NEAR(f.offsetY / s + f.bitmapData->height() / s, 0, 4);
    // About 50 to 75 units tall, above the foot.
    EXPECT_GT(-f.offsetY / s, 50);
    EXPECT_LT(-f.offsetY / s, 76);
}

TEST_F(MachineArt, TheEyeShowsEachSpeedsTintInFull) {
    // The builder paints `eyeColour` flat; a good part of the eye then shows
    // exactly the speed's colour.
    const std::pair<ColorTransform, std::uint32_t> tints[] = {{Constant::COLOR_TRANSFORM_BOWLO_RED, 0xFF3333},
                                                              {Constant::COLOR_TRANSFORM_BOWLO_GREEN, 0x00FF00},
                                                              {Constant::COLOR_TRANSFORM_BOWLO_BLUE, 0x6666FF}};
    for (const auto& [tint, rgb] : tints) {
        for (const char* name : {"DedivivizeFace", "DedivivizeFaceBlackout"}) {
            auto face = clipAt(name, Constant::BOWLO_FRAME_STRAIGHT);
            SymbolKit::child(*face, "eyeColour").setColorTransform(tint);
            const double s = 4;
            BitmapFrame f = convertDisplayObjectToBitmap(*face, s, s);
            int tinted = 0;
            const double r = DedivivizeDrawing::EYE_RADIUS * s;
            for (int y = 0; y < f.bitmapData->height(); ++y)
                for (int x = 0; x < f.bitmapData->width(); ++x)
                    if (close(f.bitmapData->getPixel32(x, y), rgb, 40)) ++tinted;
            EXPECT_GT(tinted, 0.05 * M_PI * r * r) << name << " " << std::hex << rgb;
        }
    }
}

namespace {

// The part of the pixels of two pictures, laid top-left on top-left, that
// differ plainly (by more than a fifth of full in some channel, colours
// weighed by their alpha).
double partDiffering(const BitmapData& a, const BitmapData& b) {
    const int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
    auto at = [](const BitmapData& p, int x, int y) -> std::uint32_t {
        return x < p.width() && y < p.height() ? p.getPixel32(x, y) : 0;
    };
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = at(a, x, y), q = at(b, x, y);
            const int pa = int(p >> 24), qa = int(q >> 24);
            bool plain = std::abs(pa - qa) > 51;
            for (int s : {16, 8, 0})
                plain = plain || std::abs(int((p >> s) & 0xFF) * pa - int((q >> s) & 0xFF) * qa) / 255 > 51;
            if (plain) ++differing;
        }
    return double(differing) / (w * h);
}

}  // namespace

TEST_F(MachineArt, EveryPictureOfTheMachineAwayFromTheStadiumIsTheStadiumsMachine) {
    // The splash, the information page and the helps show the machine the
    // player bats against: the stadium's body and face, at the picture's own
    // size, its eye in the picture's pose and colour.
    struct Case {
        const char* symbol;  // or none: the helps draw it with the icon
        const char* part;
        std::string look;
        ColorTransform tint;
    };
    const Case cases[] = {
        {"GameSplash", "machine", Constant::BOWLO_FRAME_SURPRISED, Constant::COLOR_TRANSFORM_BOWLO_RED},
        {"InfoBackground", "mascot", Constant::BOWLO_FRAME_STRAIGHT, Constant::COLOR_TRANSFORM_BOWLO_GREEN},
        {nullptr, "the helps' machine", Constant::BOWLO_FRAME_STRAIGHT, Constant::COLOR_TRANSFORM_BOWLO_GREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        std::unique_ptr<DisplayObject> whole;
        if (c.symbol) {
            whole = SymbolLibrary::create(c.symbol);
        } else {
            auto icon = std::make_unique<Shape>();
            Icons::machine(icon->graphics(), 10, 20, 0.5, Icons::EYE_MEDIUM);
            whole = std::move(icon);
        }
        const DisplayObject* picture = c.symbol ? &SymbolKit::child(*whole->asContainer(), c.part) : whole.get();
        auto stadium = SymbolLibrary::createClip("Dedivivize");
        auto& body = SymbolKit::child<DisplayObjectContainer>(*stadium, "dedivivize");
        auto& face = SymbolKit::child<MovieClip>(body, "face");
        face.gotoAndStop(c.look);
        SymbolKit::child(face, "eyeColour").setColorTransform(c.tint);
        const double k = picture->getBounds(picture).height / stadium->getBounds(stadium.get()).height;
        ASSERT_GT(k, 0.5);
        const double s = 3 / k;  // the stadium's machine three pixels a unit
        BitmapFrame mine = convertDisplayObjectToBitmap(*picture, s, s);
        BitmapFrame theirs = convertDisplayObjectToBitmap(*stadium, k * s, k * s);
        EXPECT_LT(partDiffering(*mine.bitmapData, *theirs.bitmapData), 0.005);
    }
}
