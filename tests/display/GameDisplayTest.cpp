/*
 * Builds a whole GameDisplay from the real art, with no renderer and a fake clock, and checks what
 * it shows and plays. Frame events drive the step-by-step build, while a separate tick signal
 * drives the animations afterwards, so a test can advance either one alone. Tests of the build get
 * a fresh display each; tests of the finished display share one and put it back to its start look
 * first. Art has to be registered before init is called. Results are read from the display tree:
 * texts, clip labels, bitmaps, child order and the list of playing sounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "art/Art.hpp"
#include "config/Constant.hpp"
#include "config/StadiumPlaces.hpp"
#include "display/stadium/AnimatedTiers.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "display/GameDisplay.hpp"
#include "display/GameDisplayInitialiser.hpp"
#include "display/hud/LivesLights.hpp"
#include "display/stadium/SearchlightAnimator.hpp"
#include "display/stadium/Stadium.hpp"
#include "display/stadium/TVAnimator.hpp"
#include "engine/display/BitmapSprite.hpp"
#include "engine/display/ClipAnimation.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/TextField.hpp"
#include "sounds/GameSounds.hpp"
#include "config/ScreenSize.hpp"
#include "support/FakeClock.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;
// Seconds per tick. A power of two is exact in binary, so 32 ticks add up to exactly 1 second and
// tests can check the very tick on which a time limit is reached.
constexpr double TICK = 1.0 / 32;

// The visible descendant of that name, or null.
MovieClip* visibleClip(const DisplayObject& root, const std::string& name) {
    // A hidden object ends the search of its whole branch, since nothing below it can be seen.
    const DisplayObjectContainer* c = root.asContainer();
    if (!c || !root.visible()) return nullptr;
    for (DisplayObject* child : c->children()) {
        if (!child->visible()) continue;
        // A child with the right name that is no MovieClip does not end the search; its own
        // children are still looked through.
        if (child->name() == name)
            if (auto* clip = dynamic_cast<MovieClip*>(child)) return clip;
        if (MovieClip* found = visibleClip(*child, name)) return found;
    }
    return nullptr;
}

// The real display, built from the real art at a small screen scale through
// frame events of a fake runtime.
class GameDisplayTest : public ::testing::Test {
protected:
    // The members, the display among them, are constructed before this body runs. Constructing a
    // GameDisplay therefore needs no art or sounds yet; only init does.
    GameDisplayTest() {
        Art::registerAll();
        GameSounds::define();
    }
    void TearDown() override { AudioDevice::close(); }

    // Frame events until the display is built; returns how many it took.
    int build() {
        int built = 0;
        Connection c = display.initialisationComplete.connect([&] { ++built; });
        display.init(tick, sounds, none);
        int frames = 0;
        // The bound turns a build that never completes into a failed check below instead of an
        // endless loop.
        while (built == 0 && frames < 100) {
            frames++;
            frameSource.enterFrame.dispatch();
        }
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_EQ(built, 1);
        return frames;
    }
    void ticks(int n) {
        // 32 ticks make one second of animation.
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    // The label of the face a viewer would see on that screen, or "none" when no visible clip of
    // that name exists, as when the screen shows something else.
    std::string tvFace(const TVAnimator& tv) const {
        MovieClip* face = visibleClip(tv, "face");
        return face ? face->currentLabel() : "none";
    }
    // Counts sounds playing at this moment, not all that were ever started, so tests ask right
    // after the calls and without ticks between.
    int heard(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds.playingClasses()) n += s == sound ? 1 : 0;
        return n;
    }
    std::string scoreText() const { return display.scoreText->text(); }
    std::string livesText() const { return display.livesText->text(); }

    // The layout is 728 by 410 units, so 182 / 728 and 102.5 / 410 both give 0.25.
    ScreenSize screen{182, 102.5};  // scale 0.25
    FakeClock clock;
    FrameSource frameSource{clock};
    Signal<double> tick;
    Signal<double> soundTick;
    SoundManager sounds{soundTick};
    // Declared after the screen and the frame source it is given, so it is built after them and
    // destroyed before them.
    GameDisplay display{screen, frameSource.enterFrame};
};

// One display built for the whole suite (a build takes a while); each test
// starts from the start look with nothing running.
class BuiltDisplayTest : public ::testing::Test {
protected:
    // Holds the same parts as the members of GameDisplayTest, in one object that can outlive a
    // single test. The order matters: each part comes after those passed to it.
    struct World {
        ScreenSize screen{182, 102.5};
        FakeClock clock;
        FrameSource frameSource{clock};
        Signal<double> tick;
        Signal<double> soundTick;
        SoundManager sounds{soundTick};
        GameDisplay display{screen, frameSource.enterFrame};
    };
    // Made before the first test of the suite and deleted after the last. Whatever a test changes
    // here stays until the next SetUp puts it back.
    static inline World* world = nullptr;

    static void SetUpTestSuite() {
        Art::registerAll();
        GameSounds::define();
        world = new World;
        int built = 0;
        Connection c = world->display.initialisationComplete.connect([&] { ++built; });
        world->display.init(world->tick, world->sounds, none);
        // Gives up after 100 frames, so a build that hangs cannot hang the suite.
        for (int frames = 0; built == 0 && frames < 100; ++frames) world->frameSource.enterFrame.dispatch();
    }
    static void TearDownTestSuite() {
        delete world;
        // Cleared so that no dangling pointer is left; a repeated run of the suite makes a new
        // world.
        world = nullptr;
        AudioDevice::close();
    }
    void SetUp() override {
        // Stops the test here if the stadium was never made, before the calls below go through the
        // display's parts.
        ASSERT_NE(display.stadium, nullptr);
        // Has to come before reset: with the speed hidden, a reset leaves the machine's face
        // closed, and the next test would start from the wrong look.
        display.showDedivivizeSpeedInfo();
        display.hideTiers();
        display.removePraco();
        display.praco->showNothing();
        display.removeShotResult();
        display.hideSearchlightsOnLives();
        display.reset();
        // Comes last so that sounds started by an earlier test or by the steps above are not
        // counted by heard.
        sounds.stopAllSounds();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick.dispatch(TICK);
    }
    std::string tvFace(const TVAnimator& tv) const {
        MovieClip* face = visibleClip(tv, "face");
        return face ? face->currentLabel() : "none";
    }
    int heard(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds.playingClasses()) n += s == sound ? 1 : 0;
        return n;
    }
    std::string scoreText() const { return display.scoreText->text(); }
    std::string livesText() const { return display.livesText->text(); }

    // Bound anew for each test, after the world exists. They carry the names used in
    // GameDisplayTest, so the tests of both fixtures read alike.
    Signal<double>& tick = world->tick;
    SoundManager& sounds = world->sounds;
    GameDisplay& display = world->display;
};
}  // namespace

TEST_F(GameDisplayTest, TheBuildRunsOneStepAFrameAndCompletesOnTheFrameAfterTheLast) {
    std::vector<std::string> order;
    int completions = 0;
    Connection c = display.initialisationComplete.connect([&] { ++completions; });
    display.init(tick, sounds, none);
    // Made at once: the machine, the stadium and the batsman, still without animations.
    ASSERT_NE(display.dedivivize, nullptr);
    ASSERT_NE(display.stadium, nullptr);
    ASSERT_NE(display.batsman, nullptr);
    // The batsman object exists from the start, but its animations are added by later build steps,
    // so selecting one now throws.
    EXPECT_THROW(display.batsman->selectAnimation("Stance"), std::exception);
    ASSERT_NE(display.builder(), nullptr);
    EXPECT_EQ(display.builder()->toProcess().size(), 23u);
    for (int frame = 1; frame <= 23; ++frame) {
        // Read before the frame is dispatched, because the step leaves the front of the queue once
        // it has run.
        order.push_back(display.builder()->toProcess().front().name);
        frameSource.enterFrame.dispatch();
        EXPECT_EQ(display.numChildren(), 0) << frame;  // nothing shows while the steps run
        EXPECT_EQ(completions, 0) << frame;
        // After five steps the cameras and both sets of searchlights exist and must stand still
        // until the game asks for them.
        if (frame == 5) {
            EXPECT_FALSE(display.cameras->playing);
            EXPECT_FALSE(display.searchlights->playing);
            EXPECT_FALSE(display.searchlightsLives->playing);
        }
    }
    EXPECT_EQ(order.front(), "createBackground");
    EXPECT_EQ(order[7], "createBatsmanHeadBlow");
    EXPECT_EQ(order[19], "createStumps");
    EXPECT_EQ(order.back(), "endInitialise");
    // Frame 24: the queue is empty already, and this frame only announces completion and lets the
    // builder go.
    frameSource.enterFrame.dispatch();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(display.builder(), nullptr);
    // The display no longer listens to frame events, so the further frame below cannot announce
    // completion a second time.
    EXPECT_EQ(frameSource.enterFrame.numListeners(), 0u);
    frameSource.enterFrame.dispatch();
    EXPECT_EQ(completions, 1);
    // Every animation the build was to add can now be selected, including "Stance", which threw
    // before the first frame.
    for (const char* name : {"HeadBlow", "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0", "Stance",
                             "Wave", "Celebrate", "Sad"})
        EXPECT_NO_THROW(display.batsman->selectAnimation(name)) << name;
}

TEST_F(GameDisplayTest, APausedGameStillCompletesTheBuild) {
    // No tick at all: only frame events.
    EXPECT_EQ(build(), 24);
}

TEST_F(BuiltDisplayTest, TheLayersStandInTheirFixedOrder) {
    // From back to front, as later children are drawn over earlier ones: the background lies under
    // everything and the lighting over everything. The marker held in praco is missing because
    // SetUp took it off.
    const std::vector<const DisplayObject*> expected{
        display.stadium->background.get(), display.tiers.get(), display.dedivivize->pitchLines.get(),
        display.scoreboard.get(), display.tvScreenLeft.get(), display.tvScreenRight.get(),
        display.tvImagesLeft.get(), display.tvImagesRight.get(), display.cameras.get(),
        display.searchlights.get(), display.searchlightsLives.get(), display.livesLights.get(),
        display.dedivivize->bulge.get(), display.dedivivize->dedivivize.get(), display.dedivivize->face.get(),
        display.dedivivize->funnel.get(), display.dedivivize->meter.get(), display.batsman.get(),
        display.stumps.get(), display.stadium->lighting.get()};
    // Compares whole lists of pointers, so a missing, an additional or a swapped layer fails.
    EXPECT_EQ(std::vector<const DisplayObject*>(display.children().begin(), display.children().end()), expected);
    EXPECT_FALSE(display.mouseEnabled());
    EXPECT_FALSE(display.mouseChildren());
}

TEST_F(BuiltDisplayTest, TheStartLookIsBrightWithTheScoreAtNought) {
    EXPECT_EQ(display.stadium->currentState(), Constant::STADIUM_BRIGHT);
    EXPECT_EQ(display.stadium->background->imageName(), "plain");
    EXPECT_EQ(display.stadium->lighting->imageName(), "floodlights");
    EXPECT_EQ(scoreText(), "SCORE 0");
    EXPECT_EQ(livesText(), "LEVEL 0.0");
    EXPECT_NE(display.dedivivize->face->bitmapData(), nullptr);
    EXPECT_NE(display.stumps->bitmapData(), nullptr);
    EXPECT_NE(display.batsman->bitmapData(), nullptr);
    // The stadium keeps plain pointers to parts the display owns. They have to be the very same
    // objects, or a change of lighting would tint something that is not shown.
    EXPECT_EQ(display.stadium->batsman, display.batsman.get());
    EXPECT_EQ(display.stadium->tvImagesRight, display.tvImagesRight.get());
}

TEST_F(BuiltDisplayTest, TheScoreboardWritesScoresLevelsAndSeconds) {
    struct Case {
        std::function<void()> call;
        const char* score;
        const char* lives;
    };
    // Covers the edges of the formats: 999 has no comma, 1,000 has one and 1,000,000 two. Only 1
    // takes the singular, so 0 gives "0 SECONDS". The last row shows that reset brings the level
    // text back after a seconds text.
    const Case cases[] = {
        {[&] { display.showScore(1500, 12, 3); }, "SCORE 1,500", "LEVEL 12.3"},
        {[&] { display.showScore(999, 0, 1); }, "SCORE 999", "LEVEL 0.1"},
        {[&] { display.showScore(1000000, 48, 6); }, "SCORE 1,000,000", "LEVEL 48.6"},
        {[&] { display.showSixtySecsScore(1000, 1); }, "SCORE 1,000", "1 SECOND"},
        {[&] { display.showSixtySecsScore(0, 0); }, "SCORE 0", "0 SECONDS"},
        {[&] { display.showSixtySecsScore(20, 60); }, "SCORE 20", "60 SECONDS"},
        {[&] { display.reset(); }, "SCORE 0", "LEVEL 0.0"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(scoreText(), c.score);
        EXPECT_EQ(livesText(), c.lives);
    }
}

TEST_F(BuiltDisplayTest, WithTheSpeedHiddenOnlyTheClosedEyeReachesTheMachineAndTheScreens) {
    display.showTvDedivivize();
    display.setDedivivizeExpression(Constant::BOWLO_FRAME_SINISTER);
    ASSERT_EQ(tvFace(*display.tvImagesLeft), "sinister");
    display.dedivivize->showBallSpeed = false;
    // The bitmap's address stands for the picture: the same pointer afterwards means that the face
    // was not changed.
    const BitmapData* machineFace = display.dedivivize->face->bitmapData();
    display.setDedivivizeExpression(Constant::BOWLO_FRAME_FROWN);
    EXPECT_EQ(display.dedivivize->face->bitmapData(), machineFace);
    EXPECT_EQ(tvFace(*display.tvImagesLeft), "sinister");
    EXPECT_EQ(tvFace(*display.tvImagesRight), "sinister");
    // The one expression that passes while the speed is hidden, since a closed eye gives nothing
    // away.
    display.setDedivivizeExpression(Constant::BOWLO_FRAME_CLOSED);
    EXPECT_NE(display.dedivivize->face->bitmapData(), machineFace);
    EXPECT_EQ(tvFace(*display.tvImagesLeft), "closed");
    EXPECT_EQ(tvFace(*display.tvImagesRight), "closed");
}

TEST_F(BuiltDisplayTest, HidingTheSpeedClosesTheEyeAndShowingItAgainRedrawsNothing) {
    display.showTvDedivivize();
    display.hideDedivivizeSpeedInfo();
    EXPECT_FALSE(display.dedivivize->showBallSpeed);
    EXPECT_EQ(tvFace(*display.tvImagesRight), "closed");
    const BitmapData* closed = display.dedivivize->face->bitmapData();
    // Only lifts the block. The eye stays closed until the next expression is set, so the picture
    // is the same one.
    display.showDedivivizeSpeedInfo();
    EXPECT_TRUE(display.dedivivize->showBallSpeed);
    EXPECT_EQ(display.dedivivize->face->bitmapData(), closed);
    EXPECT_EQ(tvFace(*display.tvImagesRight), "closed");
    // A reset while hidden leaves the face closed.
    display.hideDedivivizeSpeedInfo();
    // The reset does not get past the hidden speed either; with the speed shown, it would set the
    // face back to its start look.
    display.reset();
    EXPECT_EQ(display.dedivivize->face->bitmapData(), closed);
}

TEST_F(BuiltDisplayTest, ABannerGivenNewWordsMidPlayKeepsItsTimeLimit) {
    display.showTiersText("OUT!", 0xFFFFFF, 0xFF0000, 2);
    ticks(32);  // 1 s
    // No time limit is passed this time. The banner goes on with the 2 seconds of the first call,
    // and with the second already used up.
    display.showTiersText("GREAT SHOT!", 0xFFFFFF, 0x00CC00);
    ASSERT_TRUE(display.tiers->playing);
    ticks(32);  // 2 s: still shown on the tick that reaches the limit
    EXPECT_TRUE(display.tiers->playing);
    // Tick 65, at 2.03125 s, is the first one past the limit. A limit counted again from the
    // second text would keep the banner playing until after 3 s.
    ticks(1);
    EXPECT_FALSE(display.tiers->playing);
}

TEST_F(BuiltDisplayTest, TheBannerTakesItsWordsAtOnceAndTheSpeedsColour) {
    display.showTiersForSpeed("WELL PLAYED", Constant::SPEED_MEDIUM, 2);
    ticks(8);
    display.showTiersText("PERSONAL BEST", 0xFFFFFF, 0x6666FF);
    int shown = 0;
    // A std::function, because a lambda has to be reachable by name to call itself. Unlike
    // visibleClip it also looks into hidden branches.
    std::function<void(const DisplayObject&)> scan = [&](const DisplayObject& o) {
        if (auto* t = dynamic_cast<const TextField*>(&o)) shown += t->text() == "PERSONAL BEST" ? 1 : 0;
        if (auto* c = o.asContainer())
            for (DisplayObject* child : c->children()) scan(*child);
    };
    scan(*display.tiers);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(display.tiers->base->colorTransform().color(), 0x6666FFu);
    // A speed of 7 brings no colour of its own, so the banner keeps the one it had.
    display.showTiersForSpeed("X", 7);
    EXPECT_EQ(display.tiers->base->colorTransform().color(), 0x6666FFu);
    // The still banner takes the speed's colour too, but stops the animation that was running.
    display.showTiersStaticForSpeed("Y", Constant::SPEED_FAST);
    EXPECT_EQ(display.tiers->base->colorTransform().color(), 0xFF0000u);
    EXPECT_FALSE(display.tiers->playing);
    // Not playing: the animated banner starts and plays until hidden.
    display.showTiersText("Z", 0xFFFFFF, 0x999999);
    // Ten seconds without a limit: nothing but hideTiers ends this banner.
    ticks(32 * 10);
    EXPECT_TRUE(display.tiers->playing);
    display.hideTiers();
    EXPECT_FALSE(display.tiers->playing);
}

TEST_F(BuiltDisplayTest, TheRovividedaMarkerGoesBelowTheBatsmanThenAboveAndLeavesOnce) {
    // Tests the parent first, so the answer is -1 for something not on the display, where
    // getChildIndex has no position to give.
    const auto index = [&](const DisplayObject* o) { return o->parent() == &display ? display.getChildIndex(o) : -1; };
    display.showPraco(10, 20);
    EXPECT_EQ(index(display.praco.get()) + 1, index(display.batsman.get()));
    // The point passed in and the marker's fixed origin are both scaled: 2.5 + 97.3875 = 99.8875
    // across, and 5 + 58.7625 = 63.7625 down.
    EXPECT_DOUBLE_EQ(display.praco->x(), 10 * 0.25 + 389.55 * 0.25);
    EXPECT_DOUBLE_EQ(display.praco->y(), 20 * 0.25 + 235.05 * 0.25);
    EXPECT_TRUE(display.praco->playing);
    ticks(3);
    // Shown again in mid-play: the marker changes its layer and starts from time 0, and is not
    // added a second time.
    display.showPraco(-10, 0);
    EXPECT_EQ(index(display.praco.get()), index(display.batsman.get()) + 1);
    EXPECT_DOUBLE_EQ(display.praco->animationTime, 0);
    int layers = display.numChildren();
    while (display.praco->playing) ticks(1);
    // It takes itself off the display when its animation ends, without a call to removePraco.
    EXPECT_EQ(index(display.praco.get()), -1);
    EXPECT_EQ(display.numChildren(), layers - 1);
    // showPraco ran twice, so a listener left behind by either call would be counted here.
    EXPECT_EQ(display.praco->animationComplete.numListeners(), 0u);
    display.removePraco();  // off already: nothing
    EXPECT_EQ(display.numChildren(), layers - 1);
}

TEST_F(BuiltDisplayTest, TheBlinkTheStumpsAndTheSmashesPlayTheirSounds) {
    display.closeDedivivizeEye();
    EXPECT_EQ(heard("BowloBlink"), 1);
    display.breakStumps();
    display.breakStumpsFast();
    display.bigBreakCentre();
    display.bigBreakOff();
    // One for each of the four ways to break the stumps. No tick passes between the calls, so all
    // four are still playing.
    EXPECT_EQ(heard("StumpsHit"), 4);
    display.smashTvRight();
    display.smashTvLeft();
    EXPECT_EQ(heard("TvSmash"), 2);
}

// A ball's result goes to both screens at once, animated or as a still, in
// red or in gold, and leaves both together.
TEST_F(BuiltDisplayTest, AShotResultReachesBothScreensAndLeavesBothTogether) {
    struct Case {
        bool still;
        int result;
        bool golden;
        const char* label;
    };
    for (const Case& c : {Case{false, 6, true, "six"}, Case{false, 5, false, "out"}, Case{true, 4, false, "four"},
                          Case{true, 2, true, "two"}}) {
        SCOPED_TRACE(c.label);
        if (c.still) display.displayShotResultStatic(c.result, c.golden);
        else display.displayShotResult(c.result, c.golden);
        const std::pair<TVAnimator*, const char*> screens[] = {{display.tvImagesLeft.get(), "Left"},
                                                               {display.tvImagesRight.get(), "Right"}};
        std::vector<int> firstFrames;
        for (const auto& [tv, side] : screens) {
            // The label of this clip names the result. Its parent is the symbol whose name carries
            // the colour and the side.
            MovieClip* holder = visibleClip(*tv, "scoreHolder");
            ASSERT_NE(holder, nullptr) << side;
            EXPECT_EQ(holder->currentLabel(), c.label) << side;
            auto* numbers = dynamic_cast<MovieClip*>(holder->parent());
            ASSERT_NE(numbers, nullptr);
            // For a golden result on the left screen this gives "ShotScoreGoldenLeft", for a red
            // one "ShotScoreLeft".
            EXPECT_EQ(numbers->symbolName, std::string("ShotScore") + (c.golden ? "Golden" : "") + side);
            if (c.still) {
                EXPECT_EQ(numbers->currentLabel(), "static") << side;
            }
            // Kept for each screen, so that the check after the ticks compares a clip with its own
            // start.
            firstFrames.push_back(numbers->currentFrame());
        }
        ticks(4);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* numbers = dynamic_cast<MovieClip*>(visibleClip(*screens[i].first, "scoreHolder")->parent());
            // An animated result runs on both in step; a still stands.
            if (c.still) EXPECT_EQ(numbers->currentFrame(), firstFrames[i]) << screens[i].second;
            else EXPECT_GT(numbers->currentFrame(), firstFrames[i]) << screens[i].second;
        }
        // One call has to clear both screens, for stills as well as for animated results.
        display.removeShotResult();
        for (const auto& [tv, side] : screens) EXPECT_EQ(visibleClip(*tv, "scoreHolder"), nullptr) << side;
    }
}

TEST_F(BuiltDisplayTest, RestoringTheStumpsStopsACartwheel) {
    display.breakStumpsFast();
    EXPECT_TRUE(display.stumps->playing);
    // The first picture of the cartwheel, to compare with the picture after restoring.
    const BitmapData* first = display.stumps->bitmapData();
    ticks(2);
    display.restoreStumps();
    EXPECT_FALSE(display.stumps->playing);
    EXPECT_NE(display.stumps->bitmapData(), first);
    // Two more seconds of ticks, to show that the stopped cartwheel is not started again by the
    // running tick.
    ticks(64);
    EXPECT_FALSE(display.stumps->playing);
}

TEST_F(BuiltDisplayTest, ABatsmanAnimationIsSelectedPlayedThenGivenItsRate) {
    // Rate 2 has to be in force once the call returns, although the animation was selected and
    // started before it was set.
    display.showBatsmanAnimation("Cut0", 2, "", true);
    EXPECT_TRUE(display.batsmanAnimationPlaying());
    EXPECT_TRUE(display.batsman->playBatSound);
    EXPECT_DOUBLE_EQ(display.batsman->rateAdjustment, 2);
    // The rate is given anew with each call and not carried over from the last one. The label
    // "tap" starts the animation partway in, so its time is above 0 before any tick.
    display.showBatsmanAnimation("Stance", 1, "tap", false);
    EXPECT_DOUBLE_EQ(display.batsman->rateAdjustment, 1);
    EXPECT_GT(display.batsman->animationTime, 0);
    display.showBatsmanStatic();
    EXPECT_FALSE(display.batsmanAnimationPlaying());
}

TEST_F(BuiltDisplayTest, StadiumRequestsGoToTheStadium) {
    int completed = 0;
    Connection c = display.stadiumTransitionComplete().connect([&] { ++completed; });
    display.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
    EXPECT_TRUE(display.stadiumTransitionRunning());
    // Two seconds, enough for the transition to finish, after which completion must have been
    // announced exactly once.
    ticks(64);
    EXPECT_EQ(completed, 1);
    display.alterStadiumStateInstant(Constant::STADIUM_BLACKOUT);
    // The instant change needs no tick, and it reaches the batsman through the pointer the stadium
    // holds.
    EXPECT_EQ(display.batsman->colorTransform(), Constant::COLOR_TRANSFORM_DIM);
}

// At scale 2 a layout point lands at twice its place; the centred parts at the centre.
TEST(GameDisplayPlacement, LayoutPointsAreScaledIntoTheDisplay) {
    Art::registerAll();
    GameSounds::define();
    // 1456 / 728 and 820 / 410 both give a scale of 2.
    ScreenSize screen{1456, 820};
    FakeClock clock;
    FrameSource frames{clock};
    Signal<double> tick, soundTick;
    SoundManager sounds{soundTick};
    {
        // Stands in a block of its own so that the display is destroyed before the audio device is
        // closed.
        GameDisplay display(screen, frames.enterFrame);
        display.init(tick, sounds, none);
        // The batsman is placed at once; the parts up to the vector parts in the first frames.
        EXPECT_DOUBLE_EQ(display.batsman->x(), StadiumPlaces::deliveryOrigin.x * 2);
        EXPECT_DOUBLE_EQ(display.batsman->y(), StadiumPlaces::deliveryOrigin.y * 2);
        // Five build steps are enough to create the parts checked below; the rest of the build is
        // not needed.
        for (int i = 0; i < 5; ++i) frames.enterFrame.dispatch();
        EXPECT_DOUBLE_EQ(display.scoreboard->x(), StadiumPlaces::scoreboard.x * 2);
        EXPECT_DOUBLE_EQ(display.scoreboard->y(), StadiumPlaces::scoreboard.y * 2);
        EXPECT_DOUBLE_EQ(display.livesLights->x(), StadiumPlaces::lives.x * 2);
        // Half of 1456 by half of 820: these parts sit at the centre of the screen and not at a
        // scaled layout point.
        EXPECT_DOUBLE_EQ(display.tvImagesRight->x(), 728);
        EXPECT_DOUBLE_EQ(display.tvImagesRight->y(), 410);
        EXPECT_DOUBLE_EQ(display.tiers->scaleX(), 2);
        EXPECT_DOUBLE_EQ(display.dedivivize->pitchLines->x(), 728);
    }
    AudioDevice::close();
}

TEST(GameDisplayPlacement, TheBackgroundsStartAtTheScreensLeftEdgeOnALetterboxedScreen) {
    Art::registerAll();
    ScreenSize screen{256, 90};  // wider than 16:9: scaled by height, offset to the right
    ASSERT_GT(screen.offset.x, 0);
    FakeClock clock;
    FrameSource frames{clock};
    Signal<double> tick, soundTick;
    SoundManager sounds{soundTick};
    GameDisplay display(screen, frames.enterFrame);
    display.init(tick, sounds, none);
    frames.enterFrame.dispatch();
    // The display's own origin lies at the screen offset, so the background has to go back by that
    // amount to start at the real edge.
    EXPECT_DOUBLE_EQ(display.stadium->background->x(), -screen.offset.x);
    EXPECT_DOUBLE_EQ(display.stadium->background->y(), -screen.offset.y);
    display.stadium->background->selectImage("plain", 0);
    // The picture covers the full width of the screen, not just the roughly 160 pixels the layout
    // takes up at this height.
    EXPECT_EQ(display.stadium->background->bitmapData()->width(), 256);
}

// Each face animation carries its eye's tint in its pictures.
TEST_F(BuiltDisplayTest, TheFacesCarryTheirEyeTints) {
    struct Case {
        const char* animation;
        std::uint32_t tint;
        double time;  // a frame with the eye open
    };
    const Case cases[] = {{"fast", 0xFF3333, 0}, {"blackmedium", 0x00FF00, 0}, {"openingslow", 0x6666FF, 100}};
    // Counts the pixels of the current face whose red, green and blue each lie within the
    // tolerance of the colour. Exact matches would be too strict, because drawing and scaling
    // blend the tint with its surroundings.
    const auto count = [&](std::uint32_t rgb, int tolerance) {
        const BitmapData* picture = display.dedivivize->face->bitmapData();
        int n = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const std::uint32_t p = picture->getPixel32(x, y);
                // Distance in one channel, picked by its shift. For the tint 0xFF3333, a pixel of
                // 0xFFE04040 is 31 away in red and 13 in green and blue, so it counts at either
                // tolerance.
                auto d = [&](int s) { return std::abs(int((p >> s) & 0xFF) - int((rgb >> s) & 0xFF)); };
                // An alpha of 100 or less is left out, so faint edge pixels do not count as
                // tinted.
                n += (p >> 24) > 100 && d(16) <= tolerance && d(8) <= tolerance && d(0) <= tolerance ? 1 : 0;
            }
        return n;
    };
    for (const Case& c : cases) {
        display.dedivivize->face->selectAnimation(c.animation).showTime(c.time);
        // The face's own tint gets the wide tolerance, as one shaded pixel is enough. The other
        // tints are searched with a narrower one, so that a colour merely similar is not taken for
        // a wrong eye.
        EXPECT_GT(count(c.tint, 60), 0) << c.animation;
        for (const Case& other : cases) {
            if (other.tint != c.tint) {
                EXPECT_EQ(count(other.tint, 40), 0) << c.animation << " shows " << other.animation;
            }
        }
    }
}
