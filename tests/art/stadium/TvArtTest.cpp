#include <gtest/gtest.h>

#include <set>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "art/stadium/TvScreens.hpp"
#include "config/Constant.hpp"

namespace {

struct TvArt : ::testing::Test {
    void SetUp() override { Art::registerAll(); }
};

struct Pair {
    std::string right, left;
};
const std::vector<Pair> PAIRS = {{"TVImagesRight", "TVImagesLeft"},
                                 {"DedivivizeTVRight", "DedivivizeTVLeft"},
                                 {"DedivivizeTVRightBlackout", "DedivivizeTVLeftBlackout"},
                                 {"ShotScoreRight", "ShotScoreLeft"},
                                 {"ShotScoreGoldenRight", "ShotScoreGoldenLeft"}};

// Within the glass, allowing for anti-aliasing at its edges.
::testing::AssertionResult onGlass(const Rectangle& b, const TvScreens::Glass& g) {
    const double e = 0.01;
    if (b.isEmpty()) return ::testing::AssertionSuccess();
    if (b.x >= g.x - e && b.y >= g.y - e && b.right() <= g.x + g.w + e && b.bottom() <= g.y + g.h + e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << b.x << ", " << b.y << ", " << b.width << ", " << b.height
                                         << ") is off the glass (" << g.x << ", " << g.y << ", " << g.w << ", " << g.h
                                         << ")";
}

}  // namespace

TEST_F(TvArt, BothScreensAnimateAlikeSoTheRightOneCanSpeakForBoth) {
    for (const Pair& p : PAIRS) {
        auto r = SymbolLibrary::createClip(p.right), l = SymbolLibrary::createClip(p.left);
        EXPECT_EQ(r->totalFrames(), l->totalFrames()) << p.right;
        ASSERT_EQ(r->currentLabels().size(), l->currentLabels().size()) << p.right;
        for (std::size_t i = 0; i < r->currentLabels().size(); ++i) {
            EXPECT_EQ(r->currentLabels()[i].name, l->currentLabels()[i].name);
            EXPECT_EQ(r->currentLabels()[i].frame, l->currentLabels()[i].frame);
        }
    }
}

TEST_F(TvArt, PicturesHaveEveryLabelTheGameShows) {
    for (const char* name : {"TVImagesRight", "TVImagesLeft"}) {
        auto c = SymbolLibrary::createClip(name);
        for (const std::string& label :
             {Constant::TV_WELCOME, Constant::TV_GAMEOVER, Constant::TV_GLOWBALL, Constant::TV_GOLFBALL,
              Constant::TV_INVISIBALL, Constant::TV_GOLDENBALL, Constant::TV_GLARE, Constant::TV_NOSTUMPS,
              Constant::TV_BIGSTUMPS, Constant::TV_BASEBALL, Constant::TV_HIDDEN, Constant::TV_EVILEYE,
              Constant::TV_SUPERBALL})
            EXPECT_TRUE(c->hasLabel(label)) << name << " " << label;
    }
}

TEST_F(TvArt, TheCloseUpHasTheCameraAndEyeLabelsTheScreensStep) {
    for (const char* name : {"DedivivizeTVRight", "DedivivizeTVLeft", "DedivivizeTVRightBlackout", "DedivivizeTVLeftBlackout"}) {
        auto c = SymbolLibrary::createClip(name);
        // Zoom in ends where "zoomIn" ends, on "freeze"; zoom out runs to the last frame.
        EXPECT_EQ(c->frameOfLabel("zoomIn"), 1) << name;
        EXPECT_EQ(c->frameOfLabel("freeze"), c->frameOfLabel("zoomIn") + 30) << name;
        EXPECT_EQ(c->frameOfLabel("zoomOut"), c->frameOfLabel("freeze") + 1) << name;
        EXPECT_GT(c->totalFrames(), c->frameOfLabel("zoomOut")) << name;
        auto& face = SymbolKit::child<MovieClip>(*c, "face");
        for (const char* label : {"straight", "frown", "surprised", "sinister", "closing", "closed"})
            EXPECT_TRUE(face.hasLabel(label)) << name << " " << label;
        // The blink closes up to "closed" and opens again up to the last frame.
        EXPECT_LT(face.frameOfLabel("closing"), face.frameOfLabel("closed"));
        EXPECT_LT(face.frameOfLabel("closed"), face.totalFrames());
        EXPECT_NO_THROW(SymbolKit::child(face, "eyeColour"));
    }
}

TEST_F(TvArt, CameraMovesLeaveTheFaceOnItsFrame) {
    // The face is a persistent child: stepping the camera must not move it
    // through its own frames nor touch its eye's tint.
    auto c = SymbolLibrary::createClip("DedivivizeTVRight");
    auto& face = SymbolKit::child<MovieClip>(*c, "face");
    face.gotoAndStop("sinister");
    auto& eye = SymbolKit::child(face, "eyeColour");
    eye.setColorTransform(Constant::COLOR_TRANSFORM_BOWLO_GREEN);
    for (int k = 1; k <= c->totalFrames(); ++k) c->gotoAndStop(k);
    EXPECT_EQ(face.currentLabel(), "sinister");
    EXPECT_EQ(eye.colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_GREEN);
}

TEST_F(TvArt, EverythingAScreenShowsStaysOnItsGlass) {
    // The frames of the television sets lie under the pictures; nothing may
    // spill over them.
    const std::vector<std::pair<std::string, TvScreens::Glass>> symbols = {
        {"TVImagesRight", TvScreens::RIGHT},        {"TVImagesLeft", TvScreens::LEFT},
        {"DedivivizeTVRight", TvScreens::RIGHT},    {"DedivivizeTVLeft", TvScreens::LEFT},
        {"DedivivizeTVRightBlackout", TvScreens::RIGHT}, {"DedivivizeTVLeftBlackout", TvScreens::LEFT},
        {"ShotScoreRight", TvScreens::RIGHT},       {"ShotScoreLeft", TvScreens::LEFT},
        {"ShotScoreGoldenRight", TvScreens::RIGHT}, {"ShotScoreGoldenLeft", TvScreens::LEFT}};
    for (const auto& [name, glass] : symbols) {
        auto c = SymbolLibrary::createClip(name);
        MovieClip* holder = dynamic_cast<MovieClip*>(c->getChildByName("scoreHolder"));
        for (int k = 1; k <= c->totalFrames(); ++k) {
            c->gotoAndStop(k);
            for (int h = 1; holder && h <= holder->totalFrames(); ++h) {
                holder->gotoAndStop(h);
                EXPECT_TRUE(onGlass(c->getBounds(nullptr), glass)) << name << " frame " << k << " result " << h;
            }
            if (!holder) {
                EXPECT_TRUE(onGlass(c->getBounds(nullptr), glass)) << name << " frame " << k;
            }
        }
    }
    // The smash is drawn for the right screen and mirrored for the left one.
    auto smash = SymbolLibrary::createClip("TVSmashed");
    for (int k = 1; k <= smash->totalFrames(); ++k) {
        smash->gotoAndStop(k);
        Rectangle b = smash->getBounds(nullptr);
        EXPECT_TRUE(onGlass(b, TvScreens::RIGHT)) << k;
        EXPECT_TRUE(onGlass({-b.right(), b.y, b.width, b.height}, TvScreens::LEFT)) << k;
    }
}

TEST_F(TvArt, TheCloseUpShowsTheWholeEyeInEveryMood) {
    // At "freeze" the eye, its bezel and its brow lie wholly on the glass and
    // fill most of its height.
    for (const auto& [name, glass] : {std::pair{"DedivivizeTVRight", TvScreens::RIGHT}, std::pair{"DedivivizeTVLeft", TvScreens::LEFT}}) {
        auto c = SymbolLibrary::createClip(name);
        c->gotoAndStop("freeze");
        auto& face = SymbolKit::child<MovieClip>(*c, "face");
        for (const char* mood : {"straight", "frown", "surprised", "sinister", "closed"}) {
            face.gotoAndStop(mood);
            // The eye's own extent, mapped as the camera places it (its glass window aside).
            Rectangle local = SymbolKit::child(face, "lids").getBounds(&face);
            Rectangle eye = face.transformMatrix().transformRect(local);
            EXPECT_TRUE(onGlass(eye, glass)) << name << " " << mood;
            EXPECT_GT(eye.height, 0.7 * glass.h) << name << " " << mood;
        }
    }
}

TEST_F(TvArt, ResultsHaveTheirStillAndEveryResultLabel) {
    for (const char* name : {"ShotScoreRight", "ShotScoreLeft", "ShotScoreGoldenRight", "ShotScoreGoldenLeft"}) {
        auto c = SymbolLibrary::createClip(name);
        EXPECT_TRUE(c->hasLabel("static")) << name;
        auto& holder = SymbolKit::child<MovieClip>(*c, "scoreHolder");
        for (const char* label : {"two", "three", "four", "six", "out"}) EXPECT_TRUE(holder.hasLabel(label)) << name << label;
        // Stepping the animation leaves the result on its frame.
        holder.gotoAndStop("four");
        for (int k = 1; k <= c->totalFrames(); ++k) c->gotoAndStop(k);
        EXPECT_EQ(holder.currentLabel(), "four");
    }
}

TEST_F(TvArt, BothScreensDrawTheSameSceneSoOnePictureServesBoth) {
    // The renderer keeps a picture by the drawing's commands and scale: the
    // two screens' scenes drawn alike at every camera frame are rasterised
    // once for both, each placed at its own glass.
    for (const auto& [right, left] : std::vector<std::pair<std::string, std::string>>{
             {"DedivivizeTVRight", "DedivivizeTVLeft"}, {"DedivivizeTVRightBlackout", "DedivivizeTVLeftBlackout"}}) {
        auto r = SymbolLibrary::createClip(right), l = SymbolLibrary::createClip(left);
        auto& rScene = SymbolKit::child<Shape>(SymbolKit::child<Sprite>(*r, "picture"), "scene");
        auto& lScene = SymbolKit::child<Shape>(SymbolKit::child<Sprite>(*l, "picture"), "scene");
        for (int k = 1; k <= r->totalFrames(); ++k) {
            r->gotoAndStop(k);
            l->gotoAndStop(k);
            EXPECT_EQ(rScene.graphics().contentHash(), lScene.graphics().contentHash()) << right << " frame " << k;
            EXPECT_EQ(rScene.x() - lScene.x(), TvScreens::RIGHT.x - TvScreens::LEFT.x) << right << " frame " << k;
            EXPECT_EQ(rScene.y() - lScene.y(), TvScreens::RIGHT.y - TvScreens::LEFT.y) << right << " frame " << k;
        }
    }
}

TEST_F(TvArt, TheResultsBurstIsOnePictureForBothScreensAndItsShadeOneForAllFrames) {
    // The renderer keeps a picture per drawing and scale. The burst's layers
    // fade by their alpha, so the shade is one picture for the whole result,
    // and both screens draw the same pictures, so one rasterisation serves
    // both.
    for (const auto& [right, left] : std::vector<std::pair<std::string, std::string>>{
             {"ShotScoreRight", "ShotScoreLeft"}, {"ShotScoreGoldenRight", "ShotScoreGoldenLeft"}}) {
        auto r = SymbolLibrary::createClip(right), l = SymbolLibrary::createClip(left);
        auto& rWindow = SymbolKit::child<Sprite>(*r, "burstWindow");
        auto& lWindow = SymbolKit::child<Sprite>(*l, "burstWindow");
        std::set<std::uint64_t> shades;
        double lastAlpha = 1;
        for (int k = 1; k <= r->totalFrames(); ++k) {
            r->gotoAndStop(k);
            l->gotoAndStop(k);
            for (const char* layer : {"rays", "shade", "sparkles"}) {
                auto* rLayer = dynamic_cast<Shape*>(rWindow.getChildByName(layer));
                auto* lLayer = dynamic_cast<Shape*>(lWindow.getChildByName(layer));
                ASSERT_EQ(rLayer == nullptr, lLayer == nullptr) << right << " " << layer;
                if (!rLayer) continue;
                EXPECT_EQ(rLayer->graphics().contentHash(), lLayer->graphics().contentHash())
                    << right << " " << layer << " frame " << k;
                EXPECT_EQ(rLayer->x() - lLayer->x(), TvScreens::RIGHT.x - TvScreens::LEFT.x) << right << " " << layer;
                EXPECT_EQ(rLayer->y() - lLayer->y(), TvScreens::RIGHT.y - TvScreens::LEFT.y) << right << " " << layer;
                EXPECT_EQ(rLayer->alpha(), lLayer->alpha()) << right << " " << layer << " frame " << k;
            }
            auto& rRays = SymbolKit::child<Shape>(rWindow, "rays");
            shades.insert(SymbolKit::child<Shape>(rWindow, "shade").graphics().contentHash());
            EXPECT_LE(rRays.alpha(), lastAlpha) << right << " frame " << k;
            lastAlpha = rRays.alpha();
        }
        EXPECT_EQ(shades.size(), 1u) << right;
        // It has faded away by the last frame, and shown fully before.
        EXPECT_LT(lastAlpha, 0.2) << right;
        r->gotoAndStop("static");
        EXPECT_EQ(SymbolKit::child<Shape>(rWindow, "rays").alpha(), 1) << right;
    }
}
