/*
 * Pins the shared constants, display texts and modifier bits to their exact values. Tints are
 * tested twice: first as numbers, by packing their offsets into one colour, and then by putting
 * them on a DisplayObject and applying them to sample pixels. The label and text tests compare
 * pairs of actual and expected strings.
 */
#include "config/Constant.hpp"
#include "config/Strings.hpp"
#include "data/LevelModifierBitMasks.hpp"
#include "platform/display/DisplayObject.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The solid colour a transform with zero colour multipliers paints.
std::uint32_t solidColour(const ColorTransform& t) {
    // With zero multipliers the source colour drops out and the offsets alone decide the result.
    // Alpha has to pass through unchanged, so its multiplier is 1 and its offset 0. These checks
    // are not fatal: gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(t.redMultiplier, 0);
    EXPECT_EQ(t.greenMultiplier, 0);
    EXPECT_EQ(t.blueMultiplier, 0);
    EXPECT_EQ(t.alphaMultiplier, 1);
    EXPECT_EQ(t.alphaOffset, 0);
    // Packs the offsets as 0xRRGGBB. Offsets of 51, 51 and 255 give 0x3333FF, the expected blue.
    // Each offset has to lie between 0 and 255, or it would spill into its neighbour's bits.
    return (static_cast<std::uint32_t>(t.redOffset) << 16) |
           (static_cast<std::uint32_t>(t.greenOffset) << 8) | static_cast<std::uint32_t>(t.blueOffset);
}

}  // namespace

TEST(ConstantTest, PaceCodesAreTheDeliveryIdDigits) {
    EXPECT_EQ(Constant::SPEED_FAST, 3);
    EXPECT_EQ(Constant::SPEED_MEDIUM, 2);
    EXPECT_EQ(Constant::SPEED_SLOW, 1);
    EXPECT_EQ(Constant::SPEED_RANDOM, 0);
}

TEST(ConstantTest, TintsPaintTheirSolidColours) {
    const std::vector<std::pair<ColorTransform, std::uint32_t>> cases = {
        {Constant::COLOR_TRANSFORM_RED, 0xFF0000u},       {Constant::COLOR_TRANSFORM_GREEN, 0x00CC00u},
        {Constant::COLOR_TRANSFORM_BLUE, 0x3333FFu},      {Constant::COLOR_TRANSFORM_GREY, 0x666666u},
        {Constant::COLOR_TRANSFORM_BOWLO_RED, 0xFF3333u}, {Constant::COLOR_TRANSFORM_BOWLO_GREEN, 0x00FF00u},
        {Constant::COLOR_TRANSFORM_BOWLO_BLUE, 0x6666FFu}, {Constant::COLOR_TRANSFORM_BOWLO_GREY, 0x999999u},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index identifies the tint in a failure message, as the colours are printed as plain
        // numbers. Failures inside solidColour itself do not carry it.
        EXPECT_EQ(solidColour(cases[i].first), cases[i].second) << "case " << i;
    }
}

TEST(ConstantTest, StandardRestoresAndDimDarkensToAFifth) {
    const auto& s = Constant::COLOR_TRANSFORM_STANDARD;
    EXPECT_EQ(s.redMultiplier, 1);
    EXPECT_EQ(s.greenMultiplier, 1);
    EXPECT_EQ(s.blueMultiplier, 1);
    EXPECT_EQ(s.alphaMultiplier, 1);
    EXPECT_EQ(s.redOffset + s.greenOffset + s.blueOffset + s.alphaOffset, 0);
    const auto& d = Constant::COLOR_TRANSFORM_DIM;
    // A multiplier of 0.2 turns a full channel of 255 into 51, or 0x33, which is what the pixel
    // check in the next test expects of white.
    EXPECT_EQ(d.redMultiplier, 0.2);
    EXPECT_EQ(d.greenMultiplier, 0.2);
    EXPECT_EQ(d.blueMultiplier, 0.2);
    EXPECT_EQ(d.alphaMultiplier, 1);
    EXPECT_EQ(d.redOffset + d.greenOffset + d.blueOffset + d.alphaOffset, 0);
}

// The transforms are the display's own: they go straight onto a display
// object and act on its pixels as the tints they stand for.
TEST(ConstantTest, TransformsTintDisplayObjects) {
    DisplayObject batsman;
    batsman.setColorTransform(Constant::COLOR_TRANSFORM_DIM);
    EXPECT_EQ(batsman.colorTransform().apply(0xFFFFFFFFu), 0xFF333333u);
    batsman.setColorTransform(Constant::COLOR_TRANSFORM_BOWLO_RED);
    // The source channels 0x12, 0x34 and 0x56 are multiplied by zero, so only the tint's offsets
    // are left.
    EXPECT_EQ(batsman.colorTransform().apply(0x80123456u), 0x80FF3333u);  // keeps its own alpha
    // Setting a transform has to replace the one before it. If they were combined, the red tint
    // would still be there and the identity check would fail.
    batsman.setColorTransform(Constant::COLOR_TRANSFORM_STANDARD);
    EXPECT_TRUE(batsman.colorTransform().isIdentity());
}

TEST(ConstantTest, TierBackgrounds) {
    // These are the tints' colours written in decimal: 16711680 is 0xFF0000 and 52224 is 0x00CC00,
    // as in the red and green tints. The slow and random tiers use the lighter BOWLO shades,
    // 0x6666FF and 0x999999, not the plain blue and grey.
    EXPECT_EQ(Constant::TIER_BACKGROUND_FAST, 16711680u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_MEDIUM, 52224u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_SLOW, 6711039u);
    EXPECT_EQ(Constant::TIER_BACKGROUND_RANDOM, 10066329u);
}

TEST(ConstantTest, LabelsAreThoseOfTheArt) {
    // The label is what counts, not the constant's name: TV_BASEBALL selects "superbat". TV and
    // stadium both have a "glare" and an "evileye", held in separate constants. Storing the pairs
    // as std::string makes the check compare text.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {Constant::BOWLO_FRAME_STRAIGHT, "straight"}, {Constant::BOWLO_FRAME_FROWN, "frown"},
        {Constant::BOWLO_FRAME_SURPRISED, "surprised"}, {Constant::BOWLO_FRAME_SINISTER, "sinister"},
        {Constant::BOWLO_FRAME_CLOSED, "closed"}, {Constant::BOWLO_FRAME_CLOSING, "closing"},
        {Constant::TV_GLOWBALL, "glowball"},   {Constant::TV_GOLFBALL, "golfball"},
        {Constant::TV_INVISIBALL, "invisiball"}, {Constant::TV_GOLDENBALL, "goldenball"},
        {Constant::TV_GLARE, "glare"},         {Constant::TV_NOSTUMPS, "nostumps"},
        {Constant::TV_BIGSTUMPS, "bigstumps"}, {Constant::TV_BASEBALL, "superbat"},
        {Constant::TV_HIDDEN, "hidden"},       {Constant::TV_EVILEYE, "evileye"},
        {Constant::TV_SUPERBALL, "superball"}, {Constant::TV_GAMEOVER, "gameover"},
        {Constant::TV_WELCOME, "welcome"},
        {Constant::STADIUM_BRIGHT, "bright"},  {Constant::STADIUM_SPOTLIGHTS, "spotlights"},
        {Constant::STADIUM_BLACKOUT, "blackout"}, {Constant::STADIUM_GLARE, "glare"},
        {Constant::STADIUM_EVILEYE, "evileye"},
    };
    for (auto& [actual, expected] : labels) EXPECT_EQ(actual, expected);
}

TEST(StringsTest, TextsAsShown) {
    // The match is exact, including capitals and exclamation marks, so rewording a text means
    // changing it here as well.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {Strings::SCOREBOARD_SCORE, "SCORE"},           {Strings::SCOREBOARD_LEVEL, "LEVEL"},
        {Strings::SCOREBOARD_SECONDS, "SECONDS"},       {Strings::SCOREBOARD_SECOND, "SECOND"},
        {Strings::TIER_LOFTWHACK, "LOFTWHACK"},         {Strings::TIER_SUPER_SIXTY_SECS, "RIZOR ODEVU DEZIROD"},
        {Strings::TIER_OUT, "OUT!"},                    {Strings::TIER_SIX, "GREAT SHOT!"},
        {Strings::TIER_SIX_BASEBALL, "HOME RUN!"},      {Strings::TIER_EXTRA_LIFE, "EXTRA LIFE"},
        {Strings::TIER_PERFECT_LEVEL, "PERFECT LEVEL"}, {Strings::TIER_TOO_EARLY, "HIT TOO EARLY"},
        {Strings::TIER_TOO_LATE, "HIT TOO LATE"},       {Strings::TIER_WRONG_SHOT, "WRONG SHOT"},
        {Strings::TIER_PERSONAL_BEST, "PERSONAL BEST"}, {Strings::TIER_WELL_PLAYED, "WELL PLAYED"},
    };
    for (auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
}

TEST(LevelModifierBitMasksTest, BitsAreDistinctAndTenIsGoldenBallsAndNoStumps) {
    // Each modifier is its own power of two, so a sum of several can be taken apart again without
    // doubt.
    EXPECT_EQ(LevelModifierBitMasks::rovivideda, 1);
    EXPECT_EQ(LevelModifierBitMasks::goldenBalls, 2);
    EXPECT_EQ(LevelModifierBitMasks::superBat, 4);
    EXPECT_EQ(LevelModifierBitMasks::noStumps, 8);
    // 10 is 8 + 2, so exactly noStumps and goldenBalls are set. Giving a modifier another bit
    // would change the meaning of numbers already stored.
    int stored = 10;
    EXPECT_FALSE(stored & LevelModifierBitMasks::rovivideda);
    EXPECT_TRUE(stored & LevelModifierBitMasks::goldenBalls);
    EXPECT_FALSE(stored & LevelModifierBitMasks::superBat);
    EXPECT_TRUE(stored & LevelModifierBitMasks::noStumps);
}
