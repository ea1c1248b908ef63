/*
 * Pins the names, frame counts, labels, children and bounds of the registered art by building each
 * symbol and measuring it. Every test calls Art::registerAll first, so none depends on another
 * having run. Bounds are taken with a null target, and the symbol's name is attached to failures
 * inside the loops.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/Art.hpp"
#include "art/figures/BallArt.hpp"
#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"

// What the code reads of the batsman, ball, controls and lives art: the
// symbol names, frame counts and labels, the children and the sizes.
namespace {

struct Animation {
    const char* name;
    int frames;
};

TEST(BatsmanArt, EveryAnimationHasItsFramesAndTheStanceItsLabels) {
    Art::registerAll();
    // Only the first entry spells out Animation; the element type is deduced from it, which lets
    // the others be bare braces.
    for (Animation a : {Animation{"Stance", 28}, {"Cut0", 30}, {"Glance0", 30}, {"Hook0", 30}, {"Offdrive0", 30},
                        {"Pull0", 30}, {"Swab0", 30}, {"Sweep0", 30}, {"HeadBlow", 40}, {"Wave", 36},
                        {"Celebrate", 36}, {"Sad", 36}}) {
        auto clip = SymbolLibrary::createClip(a.name);
        EXPECT_EQ(clip->totalFrames(), a.frames) << a.name;
        // Going to the last frame shows that something is still drawn there, not just that the
        // count is right.
        clip->gotoAndStop(a.frames);
        EXPECT_FALSE(clip->getBounds(nullptr).isEmpty()) << a.name;
    }
    auto stance = SymbolLibrary::createClip("Stance");
    EXPECT_EQ(stance->frameOfLabel("tap"), 2);
    EXPECT_EQ(stance->frameOfLabel("lift"), 13);
}

TEST(BallArt, EveryBallFillsItsCircleAroundTheRegistrationPoint) {
    Art::registerAll();
    for (const char* name : {"Ball", "GoldenBall", "GolfBall", "SuperBall", "BaseBall", "BallShadow"}) {
        const Rectangle b = SymbolLibrary::create(name)->getBounds(nullptr);
        // With the circle centred on the origin, its bounds start half of BALL_SIZE to the left
        // and above. Scaling by a size over BALL_SIZE then keeps the ball centred.
        EXPECT_NEAR(b.x, -BALL_SIZE / 2, 0.01) << name;
        EXPECT_NEAR(b.y, -BALL_SIZE / 2, 0.01) << name;
        EXPECT_NEAR(b.width, BALL_SIZE, 0.01) << name;
        EXPECT_NEAR(b.height, BALL_SIZE, 0.01) << name;
    }
}

TEST(ControlsArt, TheGlowCoversEitherFaceAndThePrompt) {
    Art::registerAll();
    const Rectangle glow = SymbolLibrary::create("TouchControlButtonPressed")->getBounds(nullptr);
    for (const char* name : {"TouchControlButtonLeft", "TouchControlButtonRight", "TouchControlButtonPlay"}) {
        const Rectangle face = SymbolLibrary::create(name)->getBounds(nullptr);
        // Left and top must not lie inside the face, nor right and bottom fall short of it; equal
        // edges pass.
        EXPECT_LE(glow.x, face.x) << name;
        EXPECT_LE(glow.y, face.y) << name;
        EXPECT_GE(glow.right(), face.right()) << name;
        EXPECT_GE(glow.bottom(), face.bottom()) << name;
    }
    auto lives = SymbolLibrary::createAs<Sprite>("Lives");
    // A missing child makes the lookup throw, so not throwing proves the light exists.
    for (const char* light : {"light1", "light2", "light3"}) EXPECT_NO_THROW(SymbolKit::child(*lives, light));
}

}  // namespace
