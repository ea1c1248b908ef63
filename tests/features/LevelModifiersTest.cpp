/*
 * Drives the features that change an over's rules and checks what they leave in the model, on the
 * display and among the playing sounds. Modifiers arrive in two ways: startOver brings those that
 * belong to the over, and buy adds temporary ones after them. Both write to the same GameState
 * fields, so the order in which they come on decides which timing table is in force. The next
 * startOver, or leaveGame, takes them off again. Some tests skip the overs and call apply,
 * applyInstant, applyExtra and remove on a single feature.
 */
#include "config/Constant.hpp"
#include "config/Overs.hpp"
#include "config/Strokes.hpp"
#include "features/Feature.hpp"
#include "features/FeatureManager.hpp"
#include "model/BallType.hpp"
#include "model/Delivery.hpp"
#include "support/LevelModifierGame.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using F = FeatureClass;
using Calls = std::vector<std::string>;

class LevelModifiersTest : public ::testing::Test {
protected:
    Feature& feature(F featureClass) { return *game.featureManager.getInstanceOfType(featureClass); }
    // Goes through the manager rather than the feature itself, so that the manager knows of the
    // purchase and can take it off with the over.
    void buy(F featureClass) { game.featureManager.applyTempFeature(featureClass); }
    const GameState& state() const { return *game.gameState; }

    // The state points at its tables, so this reads whichever one is in force at the moment of the
    // call. The std::string makes the expectations compare text, not addresses.
    std::string resultAt(int slot) const { return std::string(Strokes::resultOfSlot(*state().hitResultArray, slot)); }
    int scoreAt(int slot) const { return Strokes::scoreOfSlot(*state().hitScoreArray, slot); }

    LevelModifierGame game;
};

}  // namespace

TEST_F(LevelModifiersTest, EachClassIsRegisteredOnceInTheGamesOrder) {
    const std::vector<F> order{F::SuperSixthBall, F::Baseballs,    F::NoStumps,     F::ShowPraco,
                               F::GoldenBalls,    F::GlareLighting, F::GolfBalls,   F::InvisiBalls,
                               F::HiddenSpeedIndicators, F::BigStumps, F::GlowBalls, F::EvilEye,
                               F::EasyShots,      F::SuperBat,      F::SixtySeconds, F::IncreaseDifficulty};
    // Must stop the test on a mismatch, because the loop indexes game.features by position.
    ASSERT_EQ(game.features.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(game.features[i]->featureClass(), order[i]) << i;
        // Compares pointers: the lookup has to return the very object in the list, not just one of
        // the same class.
        EXPECT_EQ(game.featureManager.getInstanceOfType(order[i]), game.features[i].get()) << i;
    }
}

// The timing tables in force, slot by slot, from the order in which the over's
// own modifiers and the bought ones come on.
TEST_F(LevelModifiersTest, SlotResultsFollowTheTablesInForce) {
    struct SlotCase {
        const char* name;
        int overs;  // completed overs: the level is overs + 1
        std::vector<F> bought;
        const Strokes::HitResultArray* results;  // the table in force, by identity
        // Slot number, then the result and the runs expected there: {0, {"Edge", 2}} means that
        // slot 0 is an edge worth two runs.
        std::vector<std::pair<int, std::pair<const char*, int>>> slots;
    };
    // The same modifier can lead to different tables, depending on what is already on. A super bat
    // bought on level 1 gives the easy super bat table, where slot 0 is a two; on level 2 it gives
    // the plain super bat table, where slot 0 is an edge worth nothing. No stumps on level 2 gives
    // the easy no-stumps table, but bought on level 1 it gives the plain one, where slot 0 is a
    // miss.
    const SlotCase cases[] = {
        {"level 1", 0, {}, &Strokes::EASY_HIT_RESULT_ARRAY, {{0, {"Edge", 0}}, {5, {"Six", 6}}}},
        {"level 2", 1, {}, &Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, {{0, {"Edge", 2}}}},
        {"level 1, super bat bought", 0, {F::SuperBat}, &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY, {{0, {"Two", 2}}}},
        {"level 2, super bat bought", 1, {F::SuperBat}, &Strokes::SUPERBAT_HIT_RESULT_ARRAY, {{0, {"Edge", 0}}}},
        {"level 1, no stumps bought", 0, {F::NoStumps}, &Strokes::NOSTUMPS_HIT_RESULT_ARRAY, {{0, {"Miss", 0}}}},
        {"level 12, golf balls",
         11,
         {},
         &Strokes::GOLF_HIT_RESULT_ARRAY,
         {{0, {"Miss", 0}}, {1, {"Miss", 0}}, {2, {"Edge", 0}}, {3, {"Four", 4}}}},
        {"level 4", 3, {}, &Strokes::HIT_RESULT_ARRAY, {{0, {"Miss", 0}}, {5, {"Six", 6}}}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.startOver(c.overs);
        for (F featureClass : c.bought) buy(featureClass);
        EXPECT_EQ(state().hitResultArray, c.results);
        for (auto& [slot, expected] : c.slots) {
            EXPECT_EQ(resultAt(slot), expected.first) << "slot " << slot;
            EXPECT_EQ(scoreAt(slot), expected.second) << "slot " << slot;
        }
        // The cases share one game, so the over's modifiers and the purchases must be off before
        // the next case starts.
        game.leaveGame();
    }
}

TEST_F(LevelModifiersTest, WithoutStumpsTheBatsmanCannotBeBowledAndEveryTableGoesBackAfterTheOver) {
    game.startOver(1);
    EXPECT_TRUE(state().noStumps);
    // No leaveGame in between: starting level 3 has to take off level 2's modifiers by itself.
    // Results and scores sit behind separate pointers, and both must go back, or a result would be
    // paired with another table's runs.
    game.startOver(2);
    EXPECT_FALSE(state().noStumps);
    // Level 3 brings golden balls alone: the standard pair, by identity.
    EXPECT_EQ(state().hitResultArray, &Strokes::HIT_RESULT_ARRAY);
    EXPECT_EQ(state().hitScoreArray, &Strokes::HIT_SCORE_ARRAY);
}

TEST_F(LevelModifiersTest, GoldenBallsMakeEveryRunCountSix) {
    // Golden balls come on once as level 3's own modifier and once as a purchase on level 4.
    // Either way a two counts 2 × 6 = 12.
    for (bool bought : {false, true}) {
        // Both passes use the same GameState, so the first pass's 12 runs must be gone, or the
        // second would end on 24.
        game.gameState->reset();
        if (bought) {
            game.startOver(3);
            buy(F::GoldenBalls);
        } else {
            game.startOver(2);
        }
        Delivery two;
        two.shotScore = 2;
        game.gameState->processDelivery(two);
        EXPECT_EQ(state().runs, 12) << (bought ? "bought" : "level 3");
        EXPECT_TRUE(state().ballType.isA(BallType::GOLDEN_BALL));
        game.leaveGame();
        EXPECT_EQ(state().runMultiplier, 1);
    }
}

// What each operation shows: the display calls in order. The crowd's gasp is
// checked for every feature below.
struct ShowCase {
    F featureClass;
    // One list for each operation, in call order. An empty list is also checked: that operation
    // must show nothing.
    Calls instant, apply, extra, remove;
};

TEST_F(LevelModifiersTest, EachOperationShowsWhatItsModifierMeans) {
    const std::string tvFace = "showTvDedivivize()";
    // Where the stadium changes, apply expects alterStadiumState, while applyInstant and
    // applyExtra expect the Instant call. The order counts too: stumps, stadium and speed display
    // change before the television does.
    const std::vector<ShowCase> cases = {
        {F::SuperSixthBall, {}, {}, {}, {tvFace}},
        {F::Baseballs, {"showTvImage(superbat)"}, {"showTvImage(superbat)"}, {"showTvImage(superbat)"}, {tvFace}},
        {F::NoStumps,
         {"removeStumps()", "showTvImage(nostumps)"},
         {"removeStumps()", "showTvImage(nostumps)"},
         {"removeStumps()"},
         {"restoreStumps()", tvFace}},
        {F::ShowPraco, {}, {}, {}, {}},
        {F::GoldenBalls, {"showTvImage(goldenball)"}, {"showTvImage(goldenball)"}, {}, {tvFace}},
        {F::GlareLighting,
         {"alterStadiumStateInstant(glare)", "showTvImage(glare)"},
         {"alterStadiumState(glare)", "showTvImage(glare)"},
         {"alterStadiumStateInstant(glare)", "showTvImage(glare)"},
         {"alterStadiumState(spotlights)", tvFace}},
        {F::GolfBalls, {"showTvImage(golfball)"}, {"showTvImage(golfball)"}, {"showTvImage(golfball)"}, {tvFace}},
        {F::InvisiBalls,
         {"showTvImage(invisiball)"},
         {"showTvImage(invisiball)"},
         {"showTvImage(invisiball)"},
         {tvFace}},
        {F::HiddenSpeedIndicators,
         {"hideDedivivizeSpeedInfo()", "showTvImage(hidden)"},
         {"hideDedivivizeSpeedInfo()", "showTvImage(hidden)"},
         {"hideDedivivizeSpeedInfo()", "showTvImage(hidden)"},
         {"showDedivivizeSpeedInfo()", tvFace}},
        {F::BigStumps,
         {"bigStumps()", "showTvImage(bigstumps)"},
         {"bigStumps()", "showTvImage(bigstumps)"},
         {"bigStumps()", "showTvImage(bigstumps)"},
         {"restoreStumps()", tvFace}},
        {F::GlowBalls,
         {"alterStadiumStateInstant(blackout)", "showTvImage(glowball)"},
         {"alterStadiumState(blackout)", "showTvImage(glowball)"},
         {"alterStadiumStateInstant(blackout)", "showTvImage(glowball)"},
         {"alterStadiumState(spotlights)", tvFace}},
        {F::EvilEye,
         {"alterStadiumStateInstant(evileye)", "showTvImage(evileye)"},
         {"alterStadiumState(evileye)", "showTvImage(evileye)"},
         {"alterStadiumStateInstant(evileye)", "showTvImage(evileye)"},
         {"alterStadiumState(spotlights)", tvFace}},
        {F::EasyShots, {}, {}, {}, {}},
        {F::SuperBat, {}, {}, {}, {}},
        {F::SixtySeconds, {"removeStumps()"}, {"removeStumps()"}, {"removeStumps()"}, {"restoreStumps()", tvFace}},
        {F::IncreaseDifficulty, {}, {}, {}, {}},
    };
    // These are the features whose apply puts an image on the television. SixtySeconds removes the
    // stumps without an image, so no gasp is expected from it.
    const std::set<F> announced{F::Baseballs, F::NoStumps,  F::GoldenBalls, F::GlareLighting, F::GolfBalls,
                                F::InvisiBalls, F::HiddenSpeedIndicators, F::BigStumps, F::GlowBalls, F::EvilEye};
    // Matches the sixteen classes in the registration test, so a row dropped from the table stops
    // the test here.
    ASSERT_EQ(cases.size(), 16u);

    for (const ShowCase& c : cases) {
        Feature& f = feature(c.featureClass);
        const int index = static_cast<int>(c.featureClass);
        struct Step {
            const char* name;
            std::function<void()> run;
            const Calls& calls;
            bool gasp;
        };
        // Each way of coming on is followed by a remove on the same instance, so the later rounds
        // also show that a removed feature can be applied again. The gasp belongs to apply alone.
        const Step steps[] = {
            {"applyInstant", [&] { f.applyInstant(); }, c.instant, false},
            {"remove", [&] { f.remove(); }, c.remove, false},
            {"apply", [&] { f.apply(); }, c.apply, announced.count(c.featureClass) == 1},
            {"remove", [&] { f.remove(); }, c.remove, false},
            {"applyExtra", [&] { f.applyExtra(); }, c.extra, false},
            {"remove", [&] { f.remove(); }, c.remove, false},
        };
        for (const Step& step : steps) {
            // Calls and sounds pile up from step to step. Emptying both first lets each check see
            // only what its own step caused.
            game.display.clear();
            game.sounds.stopAllSounds();
            step.run();
            EXPECT_EQ(game.display.calls, step.calls) << "feature " << index << " " << step.name;
            EXPECT_EQ(game.playing("CrowdSurprised"), step.gasp ? 1 : 0) << "feature " << index << " " << step.name;
        }
    }
}

// The model's flags and ball kinds, on with every way in, off with remove.
TEST_F(LevelModifiersTest, FlagsAndBallKindsAreSetOnAndPutBack) {
    struct FlagCase {
        F featureClass;
        std::function<bool(const GameState&)> on;
    };
    // NoStumps and SixtySeconds are read through the same noStumps flag, so one must be fully off
    // before the other is tried. Golden balls count as on only with both the multiplier at 6 and
    // the ball kind set.
    const std::vector<FlagCase> cases = {
        {F::SuperSixthBall, [](const GameState& s) { return s.superSixthBall; }},
        {F::NoStumps, [](const GameState& s) { return s.noStumps; }},
        {F::SixtySeconds, [](const GameState& s) { return s.noStumps; }},
        {F::BigStumps, [](const GameState& s) { return s.bigStumps; }},
        {F::GlowBalls, [](const GameState& s) { return s.glowBall; }},
        {F::ShowPraco, [](const GameState& s) { return s.showPraco; }},
        {F::GoldenBalls, [](const GameState& s) { return s.runMultiplier == 6 && s.ballType.isA(BallType::GOLDEN_BALL); }},
        {F::GolfBalls, [](const GameState& s) { return s.ballType.isA(BallType::GOLF_BALL); }},
        {F::InvisiBalls, [](const GameState& s) { return s.ballType.isA(BallType::INVISI_BALL); }},
        {F::Baseballs, [](const GameState& s) { return s.ballType.isA(BallType::BASEBALL); }},
    };
    for (const FlagCase& c : cases) {
        const int index = static_cast<int>(c.featureClass);
        Feature& f = feature(c.featureClass);
        // The three member pointers have the same type, so one loop covers them all. Checking that
        // the flag is off before each call catches anything left by the previous round or feature.
        for (auto applyOne : {&Feature::apply, &Feature::applyInstant, &Feature::applyExtra}) {
            EXPECT_FALSE(c.on(state())) << index;
            (f.*applyOne)();
            EXPECT_TRUE(c.on(state())) << index;
            f.remove();
            EXPECT_FALSE(c.on(state())) << index;
        }
        // Features such as NoStumps and GolfBalls also swap the timing table, so the standard one
        // must be back once they are removed.
        EXPECT_EQ(state().hitResultArray, &Strokes::HIT_RESULT_ARRAY) << index;
    }
}

TEST_F(LevelModifiersTest, EveryBaseballOverComingOnPlaysOneTune) {
    game.random.set({0.1, 0.5, 0.9});
    Feature& baseballs = feature(F::Baseballs);
    baseballs.apply();
    EXPECT_EQ(game.playingStartingWith("Baseball"), 1);
    EXPECT_EQ(game.playing("CrowdSurprised"), 1);
    game.sounds.stopAllSounds();
    // Nothing is removed between these two calls, so two tunes are expected, one for each call,
    // and no gasp from either.
    baseballs.applyInstant();
    baseballs.applyExtra();
    EXPECT_EQ(game.playingStartingWith("Baseball"), 2);
    EXPECT_EQ(game.playing("CrowdSurprised"), 0);
}

TEST_F(LevelModifiersTest, TheEvilEyeHumsUntilRemovedAndAgainOnAResumeAtVolumeZero) {
    Feature& evilEye = feature(F::EvilEye);
    evilEye.apply();
    game.scaledTicks(64);
    EXPECT_EQ(game.playing("BowloEvilEye"), 1);
    evilEye.remove();
    EXPECT_EQ(game.playing("BowloEvilEye"), 0);

    // A resumed game is silent until the pause menu lets it go on; the hum
    // must be there when the sound comes back.
    game.sounds.setVolume(0);
    // The 0 passes no purchases, so the hum has to come from the over's own modifiers.
    game.featureManager.resumeOver(&Overs::getOver(5), 0);
    EXPECT_EQ(game.playing("BowloEvilEye"), 1);
    game.sounds.setVolume(1);
    game.featureManager.removeFeatures(Overs::getOver(5).features);
    EXPECT_EQ(game.playing("BowloEvilEye"), 0);
}

TEST_F(LevelModifiersTest, AfterTheHiddenSpeedOverTheSpeedShowsAgain) {
    game.startOver(8);
    EXPECT_EQ(game.display.count("hideDedivivizeSpeedInfo()"), 1);
    game.display.clear();
    game.startOver(9);
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // shown. The old over's modifiers come off before the new over shows anything, which makes the
    // returning speed display the first call.
    ASSERT_FALSE(game.display.calls.empty());
    EXPECT_EQ(game.display.calls.front(), "showDedivivizeSpeedInfo()");
    EXPECT_EQ(game.display.count("hideDedivivizeSpeedInfo()"), 0);
}

TEST_F(LevelModifiersTest, IncreaseDifficultyAddsATenthEachTimeAndRemoveLeavesTheSpeed) {
    game.ticks.speedAdjust = 1.25;
    Feature& faster = feature(F::IncreaseDifficulty);
    faster.apply();
    faster.applyInstant();
    // The step is added, not multiplied: 1.25 + 0.1 + 0.1 = 1.45, whereas two rises of ten per
    // cent would give 1.5125.
    EXPECT_DOUBLE_EQ(game.ticks.speedAdjust, 1.45);
    faster.remove();
    EXPECT_DOUBLE_EQ(game.ticks.speedAdjust, 1.45);
}

// Bought before a stop: the over's own modifiers come on first and the bought
// ones after them, as in play, so a purchase means the same after a resume.
TEST_F(LevelModifiersTest, AResumeWithinLevelOneKeepsTheEasySuperBat) {
    // The second argument packs the purchases as bits: 4 brings back the super bat, and the 6 in
    // the next test is 2 + 4, golden balls and super bat.
    game.featureManager.resumeOver(&Overs::getOver(0), 4);
    EXPECT_EQ(state().hitResultArray, &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(scoreAt(0), 2);
    EXPECT_TRUE(state().showPraco);
    EXPECT_TRUE(game.featureManager.hasTempFeature(F::SuperBat));
}

TEST_F(LevelModifiersTest, AResumeAtTheStartOfAnOverBringsTheBoughtOnesBackAfterItsOwn) {
    // With no over given, the purchases are only kept waiting. startOver applies the over's own
    // modifiers and then these, which is why the easy super bat table appears below.
    game.featureManager.resumeOver(nullptr, 6);
    // Nothing is on until the over is chosen and its own modifiers applied.
    EXPECT_EQ(state().hitResultArray, &Strokes::HIT_RESULT_ARRAY);
    EXPECT_FALSE(game.featureManager.hasTempFeature(F::GoldenBalls));
    game.startOver(0);
    EXPECT_EQ(state().hitResultArray, &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(state().runMultiplier, 6);
    EXPECT_EQ(game.featureManager.tempFeatures, (std::vector<F>{F::GoldenBalls, F::SuperBat}));
    // Spent with the over.
    game.startOver(1);
    EXPECT_TRUE(game.featureManager.tempFeatures.empty());
    EXPECT_EQ(state().runMultiplier, 1);
    EXPECT_EQ(state().hitResultArray, &Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY);
}

TEST_F(LevelModifiersTest, AQuitDuringAnOverWithHiddenSpeedAndPurchasesLeavesNothingForTheNextGame) {
    game.startOver(8);
    buy(F::GoldenBalls);
    buy(F::NoStumps);
    // Cleared after the over and both purchases are on, so the counts of one below belong to
    // leaveGame alone. It has to undo the over's hidden speed as well as the bought modifiers.
    game.display.clear();
    game.leaveGame();
    EXPECT_EQ(game.display.count("showDedivivizeSpeedInfo()"), 1);
    EXPECT_EQ(game.display.count("restoreStumps()"), 1);
    game.startOver(0);
    EXPECT_EQ(state().runMultiplier, 1);
    EXPECT_FALSE(state().noStumps);
    EXPECT_FALSE(state().ballType.isA(BallType::GOLDEN_BALL));
    EXPECT_EQ(state().hitResultArray, &Strokes::EASY_HIT_RESULT_ARRAY);
}
