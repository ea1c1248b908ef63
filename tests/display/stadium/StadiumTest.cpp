/*
 * Drives a Stadium through its lighting changes by dispatching ticks by hand and checks what is
 * shown, heard and signalled after a given number of them. A test usually calls from() to begin in
 * a known state, then setState() for a change that may take time or setStateInstant() for one that
 * does not. Changes are built from a silent one-second fade, a one-second wait in the dark and a
 * spotlight switch with a sound. The objects turn dark or light half-way through a fade, and
 * animationComplete marks the end of a requested change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/Constant.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/Stadium.hpp"
#include "platform/app/Error.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"
#include "sounds/GameSounds.hpp"
#include "config/ScreenSize.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;
// A power of two, so sums of ticks are exact: 16 make 0.5 s and 32 make 1 s with no rounding, and
// a test can name the very tick on which something happens.
constexpr double TICK = 1.0 / 32;

std::unique_ptr<Sprite> drawing(std::uint32_t colour) {
    auto s = std::make_unique<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, 8, 8);
    s->graphics().endFill();
    return s;
}

// The stadium with small stand-in pictures on a scene of its own; the
// batsman and the stumps stand for the blackout objects.
class StadiumTest : public ::testing::Test {
protected:
    // The members are already built when this runs; the sounds need only be defined before a test
    // changes the state.
    StadiumTest() { GameSounds::define(); }
    void SetUp() override {
        stadium.background = std::make_unique<StadiumBackgrounds>(tick, screen, none);
        stadium.lighting = std::make_unique<StadiumLighting>(tick, screen, none);
        auto plain = drawing(0x101010), spot = drawing(0x202020), black = drawing(0x000000);
        // Picture names are not state names: bright and glare both use "plain" behind them and
        // differ in their lighting. The drawings die when SetUp returns, so prepareClips must be
        // done with them by then.
        stadium.background->prepareClips({{"plain", plain.get()}, {"spotlights", spot.get()}, {"blackout", black.get()}});
        auto flood = drawing(0xFFFFFF), flare = drawing(0xEEEEEE), glare = drawing(0xDDDDDD), laser = drawing(0xFF0000);
        stadium.lighting->prepareClips(
            {{"floodlights", flood.get()}, {"spotlights", flare.get()}, {"glare", glare.get()}, {"evileye", laser.get()}});
        // Children are drawn in the order they are added, so the lighting lies over the batsman
        // and the stumps, and those over the background.
        scene.addChild(stadium.background.get());
        scene.addChild(&batsman);
        scene.addChild(&stumps);
        scene.addChild(stadium.lighting.get());
        // Plain pointers to the fixture's own members. The stadium is declared after them and so
        // is destroyed before them.
        stadium.batsman = &batsman;
        stadium.stumps = &stumps;
        completions = stadium.animationComplete.connect([this] { ++completed; });
    }
    void TearDown() override { AudioDevice::close(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    // Starts from a state shown at once, with nothing heard or completed yet.
    void from(const std::string& state) {
        stadium.setStateInstant(state);
        // Cleared after the state is set, so that nothing the set-up itself causes is counted.
        sounds.stopAllSounds();
        completed = 0;
    }
    const std::string& backgroundShown() const { return stadium.background->imageName(); }
    const std::string& lightingShown() const { return stadium.lighting->imageName(); }
    // Both objects must agree here and in lit(). If only one has changed, neither holds, so a test
    // that expects either one also catches a half-done change.
    bool dark() const { return batsman.colorTransform() == Constant::COLOR_TRANSFORM_DIM && stumps.colorTransform() == Constant::COLOR_TRANSFORM_DIM; }
    bool lit() const { return batsman.colorTransform().isIdentity() && stumps.colorTransform().isIdentity(); }
    // Counts the spotlight sounds still listed as playing. The fixture never dispatches soundTick,
    // so no sound is moved along between two checks.
    int spotlightSounds() const {
        int n = 0;
        for (const auto& s : sounds.playingClasses()) n += s == "SpotlightsOnOff" ? 1 : 0;
        return n;
    }

    ScreenSize screen{64, 36};
    Signal<double> tick;
    // Kept apart from tick, so the listeners counted on tick do not include the sound manager's.
    Signal<double> soundTick;
    SoundManager sounds{soundTick};
    Sprite scene;
    BatsmanAnimator batsman{tick, sounds, none};
    BitmapAnimation stumps{tick, none};
    Stadium stadium{tick, sounds};
    int completed = 0;
    Connection completions;
};
}  // namespace

TEST_F(StadiumTest, AskingForTheCurrentStateCompletesAtOnceAndChangesNothing) {
    from(Constant::STADIUM_GLARE);
    stadium.setState(Constant::STADIUM_GLARE);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stadium.running);
    EXPECT_EQ(spotlightSounds(), 0);
    EXPECT_EQ(lightingShown(), "glare");
    // A request with nothing to do must leave no listener behind on the tick.
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(StadiumTest, SwitchingTheSpotlightsOffAndOnHappensInsideTheCall) {
    from(Constant::STADIUM_SPOTLIGHTS);
    // No tick is dispatched in this test: going between spotlights and blackout is a cut, so
    // picture, objects, sound and completion are checked as soon as the call returns.
    stadium.setState(Constant::STADIUM_BLACKOUT);
    EXPECT_EQ(spotlightSounds(), 1);
    EXPECT_EQ(backgroundShown(), "blackout");
    EXPECT_EQ(lightingShown(), "");
    EXPECT_TRUE(dark());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stadium.running);

    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    EXPECT_EQ(spotlightSounds(), 2);
    EXPECT_EQ(backgroundShown(), "spotlights");
    EXPECT_EQ(lightingShown(), "spotlights");
    EXPECT_TRUE(lit());
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(stadium.running);
}

TEST_F(StadiumTest, BrightToSpotlightsDarkensFadesToBlackoutWaitsThenSwitchesOn) {
    from(Constant::STADIUM_BRIGHT);
    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    EXPECT_TRUE(stadium.running);
    // 15 ticks are 0.469 s, just short of the half-way point of the fade.
    ticks(15);
    EXPECT_TRUE(lit());
    ticks(1);  // 0.5 s
    EXPECT_TRUE(dark());
    ticks(16);  // 1.0 s
    EXPECT_EQ(backgroundShown(), "blackout");
    EXPECT_EQ(lightingShown(), "");
    // The blackout is a real state on the way, so currentState() names it although the caller
    // asked for spotlights. The fade into it makes no sound; the switch at the end does.
    EXPECT_EQ(stadium.currentState(), Constant::STADIUM_BLACKOUT);
    EXPECT_EQ(spotlightSounds(), 0);
    // One tick short of the end of the wait: 32 ticks of fade and 31 of waiting make 63 of the 64.
    ticks(31);
    EXPECT_TRUE(stadium.running);
    EXPECT_EQ(completed, 0);
    ticks(1);  // 2.0 s
    EXPECT_EQ(spotlightSounds(), 1);
    EXPECT_EQ(backgroundShown(), "spotlights");
    EXPECT_EQ(lightingShown(), "spotlights");
    EXPECT_TRUE(lit());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stadium.running);
    // Two more seconds, to show that the completion does not come again.
    ticks(64);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(StadiumTest, SpotlightsToGlareSwitchesOffWaitsThenFadesInLightingTheObjectsHalfWay) {
    from(Constant::STADIUM_SPOTLIGHTS);
    stadium.setState(Constant::STADIUM_GLARE);
    EXPECT_EQ(spotlightSounds(), 1);
    EXPECT_EQ(backgroundShown(), "blackout");
    EXPECT_TRUE(dark());
    ticks(32);  // the wait
    EXPECT_EQ(backgroundShown(), "blackout");
    // Half of the 32-tick fade that follows the wait, 48 ticks after the request.
    ticks(16);
    EXPECT_TRUE(lit());
    EXPECT_EQ(completed, 0);
    ticks(16);
    EXPECT_EQ(backgroundShown(), "plain");
    EXPECT_EQ(lightingShown(), "glare");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(spotlightSounds(), 1);
}

TEST_F(StadiumTest, ASecondRequestForTheStateUnderWayNeitherRestartsNorAddsACompletion) {
    from(Constant::STADIUM_BRIGHT);
    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    // 1.25 s, which is inside the wait.
    ticks(40);
    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    // 40 + 24 = 64 ticks, the length of the undisturbed change. Had the second request restarted
    // the wait, the end would come at 40 + 32 = 72.
    ticks(24);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stadium.currentState(), Constant::STADIUM_SPOTLIGHTS);
}

TEST_F(StadiumTest, ARequestDuringTheWaitFadesFromTheBlackoutToTheNewState) {
    from(Constant::STADIUM_SPOTLIGHTS);
    stadium.setState(Constant::STADIUM_EVILEYE);
    ticks(10);
    stadium.setState(Constant::STADIUM_GLARE);
    EXPECT_TRUE(stadium.running);
    // The rest of the wait is dropped and the new fade starts with the request: it ends after 32
    // ticks, not after the 22 left of the wait plus 32.
    ticks(31);
    EXPECT_EQ(completed, 0);
    ticks(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(backgroundShown(), "plain");
    EXPECT_EQ(lightingShown(), "glare");
    EXPECT_TRUE(lit());
    // Long enough for the abandoned change to have ended too, had it still been running.
    ticks(64);
    EXPECT_EQ(completed, 1);
}

TEST_F(StadiumTest, AnInstantChangeAbandonsAChangeUnderWayForGood) {
    from(Constant::STADIUM_SPOTLIGHTS);
    stadium.setState(Constant::STADIUM_BRIGHT);
    ticks(8);
    stadium.setStateInstant(Constant::STADIUM_SPOTLIGHTS);
    EXPECT_FALSE(stadium.running);
    // Taken after the instant change, so the check below is about later sounds alone.
    const int sounded = spotlightSounds();
    ticks(128);
    // An instant change signals no completion, either for itself or for the change it cuts off.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(spotlightSounds(), sounded);
    EXPECT_EQ(backgroundShown(), "spotlights");
    EXPECT_EQ(lightingShown(), "spotlights");
    EXPECT_TRUE(lit());
}

TEST_F(StadiumTest, InstantChangesDarkenAndLightTheObjects) {
    // The strings are references to the constants, which outlive the table. The flag tells how the
    // objects must look afterwards.
    struct Case {
        const std::string& before;
        const std::string& after;
        bool dark;
    };
    const Case cases[] = {{Constant::STADIUM_BRIGHT, Constant::STADIUM_BLACKOUT, true},
                          {Constant::STADIUM_BLACKOUT, Constant::STADIUM_BRIGHT, false},
                          {Constant::STADIUM_BRIGHT, Constant::STADIUM_GLARE, false},
                          {Constant::STADIUM_BLACKOUT, Constant::STADIUM_EVILEYE, false}};
    for (const Case& c : cases) {
        from(c.before);
        stadium.setStateInstant(c.after);
        EXPECT_EQ(dark(), c.dark) << c.before << " -> " << c.after;
        EXPECT_EQ(lit(), !c.dark) << c.before << " -> " << c.after;
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(spotlightSounds(), 0);
    }
}

// The objects' darkness is their own: a change stopped after darkening them
// but before reaching the blackout leaves nothing to say they are dark.
TEST_F(StadiumTest, AnInstantBrightAfterAHalfFinishedFadeToTheBlackoutLightsTheObjects) {
    from(Constant::STADIUM_BRIGHT);
    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    ticks(24);  // 0.75 s: dark, the fade not yet over
    ASSERT_TRUE(dark());
    // The state changes when the fade ends, not when the objects turn dark, so it still says
    // bright here. The instant call for that same state must therefore do its work and not return
    // early.
    ASSERT_EQ(stadium.currentState(), Constant::STADIUM_BRIGHT);
    stadium.setStateInstant(Constant::STADIUM_BRIGHT);
    EXPECT_TRUE(lit());
    EXPECT_FALSE(stadium.objectsDark());
    EXPECT_EQ(backgroundShown(), "plain");
    EXPECT_EQ(lightingShown(), "floodlights");
}

// A change whose background already shows its picture has no background
// fade to end it: it must still complete, or a later request for the same
// state would be swallowed.
TEST_F(StadiumTest, AChangeWhoseBackgroundAlreadyShowsItsPictureCompletes) {
    from(Constant::STADIUM_GLARE);
    stadium.setState(Constant::STADIUM_BRIGHT);
    // The completion follows the background, not the lighting: it comes inside the call, while the
    // lighting needs another 32 ticks to reach its picture.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stadium.running);
    EXPECT_EQ(stadium.currentState(), Constant::STADIUM_BRIGHT);
    ticks(32);
    EXPECT_EQ(lightingShown(), "floodlights");
    stadium.setState(Constant::STADIUM_GLARE);
    EXPECT_EQ(completed, 2);
    ticks(32);
    EXPECT_EQ(lightingShown(), "glare");
}

TEST_F(StadiumTest, AnInterruptedFadeWhoseBackgroundIsAlreadyThereStillCompletesAndLights) {
    // Bright towards blackout, past half-way: dark, the background fade
    // finished at once by the next request, which then has nothing to fade.
    from(Constant::STADIUM_BRIGHT);
    stadium.setState(Constant::STADIUM_BLACKOUT);
    ticks(24);
    stadium.setState(Constant::STADIUM_SPOTLIGHTS);
    // From "bright" (the fade never ended) to spotlights: the background
    // already shows "blackout", so the wait follows at once.
    EXPECT_TRUE(stadium.running);
    // The wait alone, 32 ticks, where the full way from bright to spotlights takes 64.
    ticks(32);
    // One completion for two requests: the interrupted blackout never signals.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stadium.currentState(), Constant::STADIUM_SPOTLIGHTS);
    EXPECT_TRUE(lit());
}

TEST_F(StadiumTest, BlackoutToBrightFadesInOneSecondLightingHalfWay) {
    // Already in the dark, so there is no wait and no switch: 32 ticks in all.
    from(Constant::STADIUM_BLACKOUT);
    stadium.setState(Constant::STADIUM_BRIGHT);
    ticks(15);
    EXPECT_TRUE(dark());
    ticks(1);
    EXPECT_TRUE(lit());
    ticks(16);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(backgroundShown(), "plain");
    EXPECT_EQ(lightingShown(), "floodlights");
    EXPECT_EQ(spotlightSounds(), 0);
}

TEST_F(StadiumTest, AnUnknownStateIsAnErrorNamingIt) {
    from(Constant::STADIUM_BRIGHT);
    // Both methods are tried through one pointer type, so they must keep the same signature.
    for (auto request : {&Stadium::setState, &Stadium::setStateInstant}) {
        try {
            (stadium.*request)("dusk");
            FAIL() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("\"dusk\""), std::string::npos);
        }
    }
    // A refused request leaves the state as it was.
    EXPECT_EQ(stadium.currentState(), Constant::STADIUM_BRIGHT);
}
