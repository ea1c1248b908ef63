/*
 * Bowls balls against a display built from the real art, to check what the lighter display fakes
 * cannot: real animation lengths, sounds, colours and positions. The display, its sounds and its
 * tick signals are built once and shared by the tests, while the game state, the controls and the
 * pool of managers are new for each. A test sets a level, starts a ball by its id, then sends
 * ticks by hand until the state it waits for comes. Because the display outlives each test, what
 * one leaves showing or sounding has to be cleared before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "display/stadium/AnimatedTiers.hpp"
#include "display/stadium/BatsmanAnimator.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/TextField.hpp"
#include "states/delivery/DeliveryGame.hpp"

// Deliveries on the real stadium, built from the real art at a small scale
// once for the suite: the machine's own release, the batsman's own strokes,
// the banner's own words and colours.
namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;

// A power of two, so adding ticks up in a double loses nothing: 26 of them are exactly 0.8125 s.
constexpr double TICK = 1.0 / 32;

// The references into the world are bound when a test's fixture is constructed, which is after the
// suite's set-up has made it. The members below them are built in the order written, and the pool
// comes last because it takes nearly all the others.
class RealStadiumDelivery : public ::testing::Test {
protected:
    // The order of the members matters: the frames need the clock, the ticks need the frames, and
    // the sounds and the display take signals that those own.
    struct World {
        ScreenSize screen{182, 102.5};  // scale 0.25
        FakeClock clock;
        FrameSource frames{clock};
        TickProvider ticks{frames};
        SoundManager sounds{ticks.absoluteTick};
        GameDisplay display{screen, frames.enterFrame};
    };
    // A pointer, so that the building can wait until the art and the sounds are registered.
    static inline World* world = nullptr;

    static void SetUpTestSuite() {
        Art::registerAll();
        GameSounds::define();
        world = new World;
        int built = 0;
        Connection c = world->display.initialisationComplete.connect([&] { ++built; });
        world->display.init(world->ticks.fixedTick, world->sounds, none);
        // The display finishes building over several frames, so frames are sent until it reports
        // completion. After 100 the loop gives up, and the check in SetUp reports the failure
        // instead of the suite hanging.
        for (int frames = 0; built == 0 && frames < 100; ++frames) world->frames.enterFrame.dispatch();
    }
    static void TearDownTestSuite() {
        // The world goes first, so its sound manager is destroyed while the audio device is still
        // open.
        delete world;
        world = nullptr;
        AudioDevice::close();
    }

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test's body, so no test goes on with a
        // display that has no stadium.
        ASSERT_NE(display.stadium, nullptr) << "the display was not built";
        display.hideTiers();
        display.removeShotResult();
        display.hideSearchlightsOnLives();
        display.reset();
        sounds.stopAllSounds();
        stores.helpStore->resetAll();
        game.reset();
        shots.initialise();
    }

    TickProvider& ticks = world->ticks;
    SoundManager& sounds = world->sounds;
    GameDisplay& display = world->display;
    RecordingAnalytics analytics;
    QueuedRandom random;
    StoreManager stores{analytics};
    GameState game{opened(stores), ticks.fixedTick, analytics};
    Sprite container;
    RecordingShotControl shots;
    FeatureManager features;
    BaseballSoundProvider baseball{random};
    HelpScreens help{stores, container, game, features, display, shots, ticks, sounds, world->screen, analytics};
    DeliveryManagerProvider pool{game, ticks, shots, display, sounds, features, baseball, help, random};

    // Sends the three signals directly, without a frame or the clock, so a step has an exact
    // length. Only the last is scaled: at level 10 the factor is 1.09, and a tick of 0.03125 s
    // arrives there as about 0.0341 s.
    void tick(double seconds = TICK) {
        ticks.absoluteTick.dispatch(seconds);
        ticks.fixedTick.dispatch(seconds);
        ticks.tick.dispatch(seconds * ticks.speedAdjust);
    }
    // Ticks before it asks, so the answer is at least 1 even if the condition already held. It
    // gives -1 when the limit passes; the default of 2000 ticks is 62.5 s.
    int tickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (done()) return i;
        }
        return -1;
    }
    // Level n is played with n - 1 overs completed: level 16 means 15 overs and a speed of 1.15.
    // Above level 2 the hit tables are left as they are, so going up from an easy level within one
    // test would keep the easy ones.
    void level(int n) {
        game.overs = n - 1;
        game.currentOver = &Overs::getOver(n - 1);
        ticks.speedAdjust = 1 + 0.01 * (n - 1);
        if (n <= 2) {
            game.hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
            game.hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
        }
    }
    // Forces the draw to land on the wanted ball by queueing the random value that picks its place
    // in the over's list. The id must be in that list, since for a missing one the place would be
    // one past the end.
    DeliveryManager& start(int id) {
        const auto ids = game.currentOver->deliveries;
        const auto at = std::find(ids.begin(), ids.end(), id) - ids.begin();
        random.values.push_back(QueuedRandom::picking(at, ids.size()));
        DeliveryManager& m = pool.newDeliveryManager();
        m.startNewDelivery();
        return m;
    }
    // Counts only what is playing at this moment, so a sound has to be looked for before it ends.
    int heard(const std::string& sound) const {
        auto h = sounds.playingClasses();
        return static_cast<int>(std::count(h.begin(), h.end(), sound));
    }
    // The ball must still be in play: a completion sent before the connection is not counted, and
    // the wait would then run to its limit and give -1.
    int playOut(DeliveryManager& m) {
        int completes = 0;
        Connection counting = m.complete.connect([&](DeliveryManager&) { ++completes; });
        return tickUntil([&] { return completes > 0; });
    }
    // The banner's words, each with its colour.
    std::vector<std::pair<std::string, std::uint32_t>> bannerTexts() const {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        // A std::function rather than a plain lambda, because it calls itself to go down through
        // nested containers.
        std::function<void(const DisplayObject&)> scan = [&](const DisplayObject& o) {
            if (auto* t = dynamic_cast<const TextField*>(&o)) out.emplace_back(t->text(), t->textColor());
            if (auto* c = o.asContainer())
                for (DisplayObject* child : c->children()) scan(*child);
        };
        scan(*display.tiers);
        return out;
    }
};

TEST_F(RealStadiumDelivery, TheMachineReleasesTheBallWhenItsMeterRunsOutAfterItStarts) {
    level(1);
    DeliveryManager& m = start(2222);
    EXPECT_FALSE(display.batsman->playing);  // the static stance
    const int stance = tickUntil([&] { return display.batsman->playing; });
    EXPECT_EQ(stance, 26);  // 0.8 scaled seconds: 25.6 ticks
    const int released = stance + tickUntil([&] { return DeliveryGame::in<BallApproaching>(m); });
    // 0.3167 s to the meter, then its 40 frames at 30 a second.
    EXPECT_GE(released * TICK, 0.3167 + 39.0 / 30);
    // Forty frames have 39 steps between them, 1.3 s, so the release is due at 1.6167 s, or 51.7
    // ticks. The bounds therefore admit tick 52 or 53.
    EXPECT_LE(released * TICK, 0.3167 + 39.0 / 30 + 2 * TICK);
    EXPECT_TRUE(m.ballAnimator.running);
    EXPECT_EQ(m.ballAnimator.ball()->parent(), &display);
}

TEST_F(RealStadiumDelivery, NoBallShowsAboveTheMachineBeforeTheFlightPlacesItAtTheMouth) {
    // The flight's ball is the one ball a player follows: until it leaves the
    // mouth, nothing of the machine's build-up draws a ball up in the crowd.
    level(1);
    DeliveryManager& m = start(2222);
    DedivivizeAnimator& machine = *display.dedivivize;
    const Rectangle body = machine.dedivivize->getBounds(&display);
    const double unit = world->screen.scale;
    int shown = 0;
    // The condition also does the checking, once per tick. It returns before looking at the pieces
    // on the tick of the release, when the flight has taken over the ball.
    const int released = tickUntil([&] {
        if (DeliveryGame::in<BallApproaching>(m)) return true;
        for (DisplayObject* piece : {static_cast<DisplayObject*>(machine.funnel.get()),
                                     static_cast<DisplayObject*>(machine.bulge.get()),
                                     static_cast<DisplayObject*>(machine.meter.get())}) {
            const Rectangle r = piece->getBounds(&display);
            if (!piece->visible() || r.width == 0) continue;
            // Counts pieces, not ticks: three visible pieces add three in one tick. The total is
            // checked later so that the test cannot pass by having seen nothing.
            ++shown;
            EXPECT_GE(r.y, body.y - 1.5 * unit) << "a piece reaches " << (body.y - r.y) / unit << " units above";
        }
        EXPECT_FALSE(m.ballAnimator.ball()->visible() && m.ballAnimator.ball()->parent());
        return false;
    });
    ASSERT_GT(released, 0);
    EXPECT_GT(shown, 40);  // the build-up was seen
    // The first picture of the ball is at the mouth, inside the machine's outline.
    const Rectangle ball = m.ballAnimator.ball()->getBounds(&display);
    ASSERT_TRUE(m.ballAnimator.ball()->visible());
    EXPECT_GT(ball.y, body.y);
    EXPECT_LT(ball.y + ball.height, body.y + body.height);
    EXPECT_GT(ball.x, body.x);
    EXPECT_LT(ball.x + ball.width, body.x + body.width);
}

TEST_F(RealStadiumDelivery, AWicketShowsOutInWhiteOnGreenForTwoSecondsWithACheer) {
    level(1);
    DeliveryManager& m = start(2122);
    tickUntil([&] { return DeliveryGame::in<BowlComplete>(m); });
    ASSERT_TRUE(m.delivery.isOut);
    EXPECT_EQ(heard("StumpsHit"), 1);
    EXPECT_EQ(heard("CrowdCheer"), 1);
    ASSERT_TRUE(display.tiers->playing);
    EXPECT_EQ(display.tiers->base->colorTransform().color(), 0x00CC00u);
    const auto texts = bannerTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& [text, colour] : texts) {
        EXPECT_EQ(text, "OUT!");
        EXPECT_EQ(colour, 0xFFFFFFu);
    }
    EXPECT_NEAR(display.tiers->timeRemaining, 2, 2 * TICK);
    // The scoreboard shows the first ball booked.
    EXPECT_EQ(display.livesText->text(), "LEVEL 0.1");
    playOut(m);
    EXPECT_FALSE(m.ballAnimator.running);
    EXPECT_EQ(game.lives, 2);
}

TEST_F(RealStadiumDelivery, ALatePressSwingsTheBatWithItsSwish) {
    level(1);
    DeliveryManager& m = start(2132);
    tickUntil([&] { return DeliveryGame::in<BallPassedBat>(m); });
    shots.press(Strokes::SHOT_RIGHT);
    EXPECT_EQ(m.delivery.shotFrame, 20);
    // The swish belongs to the stroke's animation and not to the press, so nothing sounds yet.
    EXPECT_EQ(heard("HitMiss"), 0);
    for (int i = 0; i < 6; ++i) tick();  // 0.1875 s into the stroke
    EXPECT_EQ(heard("HitMiss"), 1);
    playOut(m);
    EXPECT_EQ(m.delivery.shotScore, 0);
}

TEST_F(RealStadiumDelivery, ABouncerLeftAloneFellsTheBatsmanOntoHisStumps) {
    level(10);
    DeliveryManager& m = start(3321);
    tickUntil([&] { return DeliveryGame::in<WaitForDeadBall>(m); });
    ASSERT_EQ(m.delivery.shotResult, "BlowSkull");
    EXPECT_TRUE(display.batsman->playing);
    // The blow alone is not a wicket. He is out only once his fall has played to its end and
    // reached the stumps.
    EXPECT_FALSE(m.delivery.isOut);
    tickUntil([&] { return !display.batsman->playing; });
    EXPECT_TRUE(m.delivery.isOut);
    EXPECT_EQ(heard("StumpsHit"), 1);
    playOut(m);
    EXPECT_EQ(game.lives, 2);
}

TEST_F(RealStadiumDelivery, AWellTimedStrokeMeetsTheBallAsItArrives) {
    level(10);
    DeliveryManager& m = start(3222);
    // 4.6 / 28.8 is about 0.16 s after the ball enters the hit window; the press falls on the
    // first tick at or past that.
    tickUntil([&] { return m.delivery.ballTimePassed >= m.delivery.ballEntersHitWindow + 4.6 / 28.8; });
    shots.press(Strokes::SHOT_LEFT);
    ASSERT_EQ(m.fsm.heldState<BallApproaching>()->hitResult, Strokes::RESULT_SIX);
    // The bat's frame of contact, 11/48 s into the stroke, comes with the ball.
    tickUntil([&] { return !DeliveryGame::in<BallApproaching>(m); });
    // The tolerance is 0.0375 s, a little over one scaled tick at this level, about 0.0341 s.
    EXPECT_NEAR(display.batsman->animationTime, Strokes::ANIMATION_TIME_TO_HIT, TICK * 1.2);
    playOut(m);
    EXPECT_EQ(game.runs, 6);
}

TEST_F(RealStadiumDelivery, ThirtyBallsOfRandomPressesEachEndAndAreBookedOnce) {
    level(16);
    // The fixed seed repeats the same presses and the same balls on each run, as the game's draws
    // and the fingers share this one generator.
    std::mt19937 fingers{5};
    std::uniform_real_distribution<double> uniform{0, 1};
    random.generator = [&] { return uniform(fingers); };
    // Far more lives than balls, so wickets do not use them up during the run.
    game.lives = 100;
    for (int ball = 1; ball <= 30; ++ball) {
        DeliveryManager& m = pool.newDeliveryManager();
        m.startNewDelivery();
        int completes = 0;
        Connection counting = m.complete.connect([&](DeliveryManager&) { ++completes; });
        for (int frame = 0; completes == 0; ++frame) {
            // 600 ticks are 18.75 s for one ball; one that hangs fails here with its number.
            ASSERT_LT(frame, 600) << "ball " << ball << " never ended";
            if (uniform(fingers) < 0.2) shots.press(uniform(fingers) < 0.5 ? Strokes::SHOT_LEFT : Strokes::SHOT_RIGHT);
            tick();
            // One ball is in play at a time, so the shot control has at most one hold on it, and a
            // hold given back twice would take the count below zero.
            ASSERT_GE(shots.runCount, 0);
            ASSERT_LE(shots.runCount, 1);
        }
        // Both counters together number the balls: after the seventh, 16 overs and 1 ball give (16
        // - 15) * 6 + 1 = 7.
        EXPECT_EQ((game.overs - 15) * 6 + game.balls, ball);
        // The over count has already moved on here, so this keeps it and brings in that over's
        // balls and speed: after the sixth ball, level 17 with 16 overs.
        if (game.balls == 0) level(game.overs + 1);
        game.playSixtySecs = false;
    }
    EXPECT_EQ(shots.runCount, 0);
    // Each ball completes before the next is asked for, so the pool hands out the same manager
    // again.
    EXPECT_EQ(pool.managersMade(), 1u);
}

}  // namespace
