/*
 * Plays ball flights made of key frames and checks where the ball, its shadow and its flame are
 * drawn, in which layer, and which signals and sounds come out. Starting a playback draws the
 * first frame and hooks the animator to the tick; each update moves time on, fires the events of
 * the frames it passed, then draws between two key frames or ends the flight. Ending takes the
 * ball off the scene before completion is signalled. Listeners may end or replace the flight from
 * inside an update, which the last cases exercise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "art/figures/BallArt.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "sounds/GameSounds.hpp"
#include "support/RecordingGameDisplay.hpp"
#include "config/ScreenSize.hpp"

namespace {

// Stands for a part with no size in a key frame; that part is then not drawn.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A key frame with the ball at (x, y), 10 units wide, and its shadow below it.
BallFrame at(double time, double x, double y = 0, std::string_view event = "", double width = 10) {
    // Ball first, then shadow, each as x, y, width and height. The shadow lies 20 lower and is
    // half as high as wide: at(0, 0) has a 10 by 10 ball and a 10 by 5 shadow at y 20.
    return BallFrame(time, x, y, width, width, x, y + 20, width, width / 2, event);
}

struct BallTest : ::testing::Test {
    ScreenSize screen{728, 410};  // scale 1: layout units are pixels
    Signal<double> tick;
    Signal<double> soundTick;
    SoundManager sounds{soundTick};
    RecordingGameDisplay display{screen};
    BallAnimator animator{display, tick, sounds};
    std::vector<std::string> heard;  // the animator's signals, in order
    std::vector<Connection> listening;
    BallType plain;

    BallTest() { GameSounds::define(); }
    void TearDown() override { AudioDevice::close(); }

    void SetUp() override {
        // Each listener holds its own string copy of the name, since it is called long after the
        // loop's variables are gone. These listeners are connected before those a test adds, and
        // the connections are kept in a member for the whole test.
        for (auto [signal, name] : {std::pair{&animator.timelineComplete, "complete"},
                                    std::pair{&animator.reactToShot, "reactToShot"},
                                    std::pair{&animator.hitWicket, "hitWicket"},
                                    std::pair{&animator.smashTvRight, "smashTvRight"},
                                    std::pair{&animator.smashTvLeft, "smashTvLeft"}})
            listening.push_back(signal->connect([this, name = std::string(name)] { heard.push_back(name); }));
    }

    // Gives -1 for anything off the display. Two absent objects therefore cannot pass as
    // neighbours below, as -1 + 1 is not -1.
    int indexOf(const DisplayObject* o) const { return o->parent() == &display ? display.getChildIndex(o) : -1; }
    // The order of the named layers, bottom to top, leaving out the others.
    std::vector<const DisplayObject*> order(std::initializer_list<const DisplayObject*> of) const {
        std::vector<const DisplayObject*> r;
        // The outer loop runs over the display's layers, so the result follows their order and not
        // that of the request; an object that is not on the display is left out.
        for (const DisplayObject* layer : display.layers())
            for (const DisplayObject* o : of)
                if (o == layer) r.push_back(o);
        return r;
    }
    const DisplayObject* ball() const { return animator.ball(); }
    const DisplayObject* shadow() const { return animator.shadow.get(); }
    const DisplayObject* batsman() const { return &display.batsmanStandIn; }
    const DisplayObject* stumps() const { return &display.stumpsStandIn; }
    std::vector<std::string> sounded() const { return sounds.playingClasses(); }
};

}  // namespace

TEST_F(BallTest, DrawsBetweenKeyFramesAtTheDeliveryOrigin) {
    std::vector<BallFrame> flight{at(0, 0, 0), at(1, 100, -40), at(2, 100, -40)};
    animator.playTimeline(flight, plain);
    EXPECT_TRUE(animator.running);
    // Drawn already by playTimeline, before any update. Key frames are relative to the delivery
    // origin, which is (389.55, 235.05) at scale 1.
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55);
    animator.update(0.25);
    EXPECT_DOUBLE_EQ(ball()->x(), 414.55);
    // A quarter of the way from y 0 to y -40.
    EXPECT_DOUBLE_EQ(ball()->y(), 235.05 - 10);
    EXPECT_DOUBLE_EQ(ball()->scaleX(), 10.0 / BALL_SIZE);
    // The shadow goes from 20 to -20, so a quarter of the way is 10 below the origin; its height
    // of 5 gives the vertical scale.
    EXPECT_DOUBLE_EQ(shadow()->y(), 235.05 + 10);
    EXPECT_DOUBLE_EQ(shadow()->scaleY(), 5.0 / BALL_SIZE);
    EXPECT_TRUE(ball()->visible());
    EXPECT_TRUE(shadow()->visible());
    // Fresh on the scene: directly below the batsman, the ball above its shadow.
    EXPECT_EQ(indexOf(shadow()) + 1, indexOf(ball()));
    EXPECT_EQ(indexOf(ball()) + 1, indexOf(batsman()));
}

TEST_F(BallTest, PositionsAndSizesFollowTheScreenScale) {
    const ScreenSize twice(1456, 820);
    RecordingGameDisplay bigger(twice);
    BallAnimator big(bigger, tick, sounds);
    std::vector<BallFrame> flight{at(0, 0, 0), at(1, 100, 0)};
    big.playTimeline(flight, plain);
    big.update(0.5);
    // Both the offset of 50 and the origin are doubled; scaling just one would set the flight off
    // its place on larger screens.
    EXPECT_DOUBLE_EQ(big.ball()->x(), 50 * 2 + 389.55 * 2);
    EXPECT_DOUBLE_EQ(big.ball()->scaleX(), 10.0 * 2 / BALL_SIZE);
}

TEST_F(BallTest, AnUpdateReachingTheLastFrameEndsThePlaybackWithoutDrawingIt) {
    std::vector<BallFrame> flight{at(0, 0), at(0.5, 40), at(1, 100)};
    animator.playTimeline(flight, plain);
    animator.update(0.75);
    // 0.75 s is halfway between the frames at 0.5 s and 1 s: 40 + 60 / 2 = 70.
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 + 70);
    animator.update(0.25);
    EXPECT_FALSE(animator.running);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    // The picture keeps its last drawn place: the end at 100 was reached but not drawn.
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 + 70);
    EXPECT_EQ(ball()->parent(), nullptr);
    EXPECT_EQ(shadow()->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(BallTest, EventsOfFramesPassedInOneUpdateFireInOrderBeforeTheBallIsDrawn) {
    std::vector<BallFrame> flight{at(0, 0), at(0.1, 10, 0, "hitStumps"), at(0.2, 20, 0, "reactToShot"), at(1, 100)};
    animator.playTimeline(flight, plain);
    std::vector<double> xWhenFired;
    Connection a = animator.hitWicket.connect([&] { xWhenFired.push_back(ball()->x()); });
    Connection b = animator.reactToShot.connect([&] { xWhenFired.push_back(ball()->x()); });
    // One step passes the frames at 0.1 s and 0.2 s, so two events are due in it.
    animator.update(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"hitWicket", "reactToShot"}));
    // Both listeners still see the ball at the first frame's place, since drawing comes after the
    // events.
    EXPECT_EQ(xWhenFired, (std::vector<double>{389.55, 389.55}));
    // 0.6 s is halfway from 0.2 s to 1 s: 20 + 80 / 2 = 60.
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 + 60);
    animator.update(0.1);  // each event once in a playback
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BallTest, ALastFrameEventFiresThenTheBallLeavesThenTheFlightCompletes) {
    std::vector<BallFrame> flight{at(0, 0), at(0.5, 50, 0, "reactToShot")};
    animator.playTimeline(flight, plain);
    bool onSceneAtEvent = false, offSceneAtEnd = false;
    Connection a = animator.reactToShot.connect([&] { onSceneAtEvent = ball()->parent() == &display; });
    // The completion listener must find the flight wholly over, with both pictures gone and
    // running false, so that it could start the next flight from there.
    Connection b = animator.timelineComplete.connect(
        [&] { offSceneAtEnd = !ball()->parent() && !shadow()->parent() && !animator.running; });
    animator.update(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"reactToShot", "complete"}));
    EXPECT_TRUE(onSceneAtEvent);
    EXPECT_TRUE(offSceneAtEnd);
}

TEST_F(BallTest, FrameEventsGiveTheirSignalsAndTheBounceItsSound) {
    std::vector<BallFrame> flight{at(0, 0), at(0.1, 0, 0, "bounce"), at(0.2, 0, 0, "smashTvRight"),
                                  at(0.3, 0, 0, "smashTvLeft"), at(0.4, 0, 0, "somethingElse"), at(1, 0)};
    animator.playTimeline(flight, plain);
    animator.update(0.5);
    // The bounce gives a sound but no signal, and a name the animator does not know passes without
    // effect.
    EXPECT_EQ(heard, (std::vector<std::string>{"smashTvRight", "smashTvLeft"}));
    EXPECT_EQ(sounded(), std::vector<std::string>{"BallBounce"});
}

TEST_F(BallTest, AHitReplacingTheApproachGivesNoCompletionAndEndsAboveTheStumps) {
    std::vector<BallFrame> approach{at(0, 0), at(1, 100)};
    std::vector<BallFrame> hit{at(0, -30), at(1, -300)};
    animator.playTimeline(approach, plain);
    animator.update(0.5);
    // The third argument marks the flight as a hit, which changes the layer the ball starts in.
    animator.playTimeline(hit, plain, true);
    // Being replaced is not the same as ending: a completion here would tell listeners that the
    // delivery was over while the hit is in the air.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(animator.running);
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 - 30);
    // The ball lies above the stumps but its shadow stays below them, and the layer reserved above
    // the stumps remains above the ball.
    EXPECT_EQ(order({ball(), shadow(), batsman(), stumps(), &display.aboveStumps}),
              (std::vector<const DisplayObject*>{batsman(), shadow(), stumps(), ball(), &display.aboveStumps}));
    // The replaced flight's tick listener is gone; with two, the hit would run at double speed.
    EXPECT_EQ(tick.numListeners(), 1u);
}

TEST_F(BallTest, TheLayerMovesPlaceShadowFlameAndBallRoundTheirReference) {
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    animator.playTimeline(flight, plain);
    // The flame is on the scene only while it burns, so it is lit before its place can be checked.
    animator.flameOn();
    const DisplayObject* flame = &animator.flame;
    const auto all = [&] { return order({shadow(), flame, ball(), batsman(), stumps()}); };
    animator.placeBehindStumps();
    // The three keep their own order, shadow, flame, ball, while they move as a group to just
    // below the stumps.
    EXPECT_EQ(all(), (std::vector<const DisplayObject*>{batsman(), shadow(), flame, ball(), stumps()}));
    animator.placeInFrontOfStumps();
    EXPECT_EQ(all(), (std::vector<const DisplayObject*>{batsman(), stumps(), shadow(), flame, ball()}));
    animator.placeBehindBatsman();
    EXPECT_EQ(all(), (std::vector<const DisplayObject*>{shadow(), flame, ball(), batsman(), stumps()}));
    animator.endPlayback();
    const auto before = display.layers();
    animator.placeInFrontOfStumps();  // no ball on the scene: nothing moves
    EXPECT_EQ(display.layers(), before);
}

TEST_F(BallTest, BallTypesPickThePictureAndTheGolfSize) {
    struct Case {
        int kinds;
        const DisplayObject* picture;
        double size;
    };
    // Kinds can be combined. The picture goes to super before golden and golden before golf, while
    // the golf size applies whichever picture wins.
    const Case cases[] = {
        {BallType::PLAIN_BALL, animator.plainBall.get(), 1},
        {BallType::GOLDEN_BALL | BallType::GOLF_BALL, animator.goldenBall.get(), 0.416666667},
        {BallType::SUPER_BALL | BallType::GOLF_BALL | BallType::GOLDEN_BALL, animator.superBall.get(), 0.416666667},
        {BallType::BASEBALL, animator.baseBall.get(), 1},
        {BallType::GOLF_BALL, animator.golfBall.get(), 0.416666667},
    };
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    for (const Case& c : cases) {
        BallType type;
        type.add(c.kinds);
        animator.playTimeline(flight, type);
        animator.update(0.5);
        EXPECT_EQ(ball(), c.picture) << c.kinds;
        EXPECT_EQ(ball()->parent(), &display) << c.kinds;
        // The width of 10 shrinks to about 4.17 for golf kinds, for the shadow as well as the
        // ball.
        EXPECT_DOUBLE_EQ(ball()->scaleX(), 10 * c.size / BALL_SIZE) << c.kinds;
        EXPECT_DOUBLE_EQ(shadow()->scaleX(), 10 * c.size / BALL_SIZE) << c.kinds;
    }
    // Only the picture in use is on the scene.
    int pictures = 0;
    for (auto* p : {animator.plainBall.get(), animator.goldenBall.get(), animator.golfBall.get(),
                    animator.superBall.get(), animator.baseBall.get()})
        pictures += p->parent() ? 1 : 0;
    // Each pass replaced a flight that was still running, so the earlier pictures must have been
    // taken off on the way.
    EXPECT_EQ(pictures, 1);
}

TEST_F(BallTest, AnInvisibleBallShowsItsShadowOnlyUntilItIsHit) {
    BallType invisible;
    invisible.add(BallType::INVISI_BALL);
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    animator.playTimeline(flight, invisible);
    animator.update(0.5);
    EXPECT_FALSE(ball()->visible());
    EXPECT_TRUE(shadow()->visible());
    // The same ball type shown as a hit: now the picture appears, so invisibility lasts for the
    // approach alone.
    animator.playTimeline(flight, invisible, true);
    animator.update(0.5);
    EXPECT_TRUE(ball()->visible());
}

TEST_F(BallTest, ANaNOrZeroWidthAtEitherEndHidesThatPartForTheStretch) {
    std::vector<BallFrame> flight{BallFrame(0, 0, 0, 10, 10, 0, 0, NaN, NaN), BallFrame(1, 10, 0, 0, 0, 10, 0, 4, 2),
                                  BallFrame(2, 20, 0, 10, 10, 20, 0, 4, 2), BallFrame(3, 30, 0, 10, 10, 30, 0, 4, 2)};
    animator.playTimeline(flight, plain);
    // At 0.5 s the ball shrinks from 10 towards a width of 0 and the shadow starts from NaN; one
    // bad end is enough to hide each for the whole stretch.
    animator.update(0.5);
    EXPECT_FALSE(ball()->visible());
    EXPECT_FALSE(shadow()->visible());
    // At 1.5 s the ball starts from width 0 and stays hidden, while the shadow has 4 at both ends
    // and appears.
    animator.update(1);
    EXPECT_FALSE(ball()->visible());
    EXPECT_TRUE(shadow()->visible());
    animator.update(1);
    EXPECT_TRUE(ball()->visible());
}

TEST_F(BallTest, EndPlaybackCompletesOnceAndNothingWhenIdle) {
    animator.endPlayback();
    EXPECT_TRUE(heard.empty());
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    animator.playTimeline(flight, plain);
    animator.endPlayback();
    // The second call finds nothing running and must not signal a second completion.
    animator.endPlayback();
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    EXPECT_EQ(ball()->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(BallTest, TheTickDrivesTheFlight) {
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    animator.playTimeline(flight, plain);
    for (int i = 0; i < 8; ++i) tick.dispatch(1.0 / 32);
    // 8 ticks of 1/32 s are a quarter of the flight; the 24 that follow bring it to exactly 1
    // second, the last frame.
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 + 25);
    for (int i = 0; i < 24; ++i) tick.dispatch(1.0 / 32);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
}

TEST_F(BallTest, FlameOnTwiceGivesOneFlameAndOneSound) {
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    // With no ball in flight there is nothing to burn, so the call neither lights the flame nor
    // saves it up for the next flight.
    animator.flameOn();  // idle: nothing
    EXPECT_FALSE(animator.flaming);
    animator.playTimeline(flight, plain);
    animator.flameOn();
    animator.flameOn();
    EXPECT_TRUE(animator.flaming);
    EXPECT_EQ(sounded(), std::vector<std::string>{"FlamingBall"});
    int flames = 0;
    for (const DisplayObject* layer : display.layers()) flames += layer == &animator.flame ? 1 : 0;
    EXPECT_EQ(flames, 1);
    // The flame lies directly below the ball.
    EXPECT_EQ(indexOf(&animator.flame) + 1, indexOf(ball()));
}

TEST_F(BallTest, AFlamePieceNStepsOldKeepsThatPowerOfTheFade) {
    // The ball moves 10 pixels right per step; the newest piece lies just
    // left of the canvas centre, each older one 10 pixels further left.
    std::vector<BallFrame> flight{at(0, 0, 0, "", 4), at(100, 1000, 0, "", 4)};
    animator.playTimeline(flight, plain);
    animator.flameOn();
    for (int step = 0; step < 6; ++step) animator.update(1);
    const BitmapData& canvas = animator.flame.canvas();
    // The 150 pixel canvas moves with the ball and has its centre, 75, on it.
    EXPECT_DOUBLE_EQ(animator.flame.x(), ball()->x() - 75);
    for (int n = 0; n < 5; ++n) {
        const int x = 75 - 5 - 10 * n;
        const double alpha = (canvas.getPixel32(x, 75) >> 24) / 255.0;
        // The newest piece has already faded once: 0.85, then about 0.72, 0.61, 0.52 and 0.44 for
        // the four older ones, found at x 70, 60, 50, 40 and 30.
        EXPECT_NEAR(alpha, std::pow(0.85, n + 1), 0.02) << n;
        EXPECT_EQ(canvas.getPixel(x, 75), 0xFF0000u) << n;
    }
    EXPECT_EQ(canvas.getPixel32(75, 60) >> 24, 0u);  // off the path: clear
}

TEST_F(BallTest, AHiddenBurningBallWipesItsTrailAndStreaksBackFromWhereItWasLastDrawn) {
    std::vector<BallFrame> flight{at(0, 0), at(1, 10), BallFrame(2, 20, 0, NaN, NaN, 20, 20, 4, 2),
                                  BallFrame(3, 30, 0, NaN, NaN, 30, 20, 4, 2), at(4, 40), at(5, 50), at(9, 90)};
    animator.playTimeline(flight, plain);
    animator.flameOn();
    // Halfway from 0 to 10.
    animator.update(0.5);  // drawn at 5
    // At 1.5 s the stretch ends in a frame without a ball width, so the ball is hidden. The flame
    // is wiped but stays lit, ready for the ball to return.
    animator.update(1.0);  // hidden
    EXPECT_FALSE(animator.flame.visible());
    EXPECT_TRUE(animator.flaming);
    int lit = 0;
    for (int i = 0; i < 150 * 150; ++i) lit += animator.flame.canvas().pixels()[i] >> 24 ? 1 : 0;
    EXPECT_EQ(lit, 0);
    animator.update(3.0);  // drawn at 45: the streak runs back 40 pixels, to 5
    EXPECT_TRUE(animator.flame.visible());
    // 35 pixels left of the centre lies within the 40 pixel streak, so it must be coloured.
    EXPECT_GT(animator.flame.canvas().getPixel32(75 - 35, 75) >> 24, 0u);
}

TEST_F(BallTest, TheFlameGoesOutWithTheFlight) {
    std::vector<BallFrame> flight{at(0, 0), at(1, 100)};
    animator.playTimeline(flight, plain);
    animator.flameOn();
    animator.update(0.5);
    animator.endPlayback();
    EXPECT_FALSE(animator.flaming);
    EXPECT_EQ(animator.flame.parent(), nullptr);
    // A spot just left of the centre, where the trail ran; the canvas has to be wiped as well, or
    // old flames would show at the next lighting.
    EXPECT_EQ(animator.flame.canvas().getPixel32(70, 75) >> 24, 0u);
    // A new flight starts without a flame; lighting it again makes a fresh trail.
    animator.playTimeline(flight, plain);
    EXPECT_EQ(animator.flame.parent(), nullptr);
}

// A listener that ends or replaces the flight inside an update stops that
// update: nothing more of the old flight fires or draws.
TEST_F(BallTest, AListenerEndingTheFlightStopsTheUpdate) {
    std::vector<BallFrame> flight{at(0, 0), at(0.1, 10, 0, "reactToShot"), at(0.2, 20, 0, "hitStumps"), at(1, 100)};
    animator.playTimeline(flight, plain);
    animator.flameOn();
    Connection end = animator.reactToShot.connect([&] { animator.endPlayback(); });
    // The step also passes hitStumps at 0.2 s, but the flight has ended by then and that event
    // must not fire.
    animator.update(0.5);
    // The completion comes from endPlayback, called inside the update; the update itself adds no
    // second one.
    EXPECT_EQ(heard, (std::vector<std::string>{"reactToShot", "complete"}));
    EXPECT_FALSE(animator.running);
    EXPECT_FALSE(animator.flaming);
    EXPECT_EQ(ball()->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(BallTest, AListenerReplacingTheFlightStopsTheOldUpdate) {
    std::vector<BallFrame> first{at(0, 0), at(0.1, 10, 0, "reactToShot"), at(0.2, 20, 0, "hitStumps"), at(1, 100)};
    std::vector<BallFrame> second{at(0, -50), at(0.4, -90, 0, "smashTvLeft"), at(2, -250)};
    animator.playTimeline(first, plain);
    // The new flight starts while the old one's update is still going through its events.
    Connection replace = animator.reactToShot.connect([&] { animator.playTimeline(second, plain, true); });
    animator.update(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"reactToShot"});
    EXPECT_TRUE(animator.running);
    EXPECT_DOUBLE_EQ(ball()->x(), 389.55 - 50);  // the new flight's frame 0, not the old one's 0.5 s
    // Time starts at zero for the new flight, so this step passes its event at 0.4 s. The rest of
    // the old step is not carried over, and the old hitStumps stays silent.
    animator.update(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"reactToShot", "smashTvLeft"}));
}

TEST_F(BallTest, AFlightTooShortToDrawCompletesAtOnce) {
    // A single key frame leaves no stretch to draw between. Its event still fires, then the flight
    // completes inside playTimeline, so a caller may hear the completion before that call returns.
    std::vector<BallFrame> one{at(0, 0, 0, "reactToShot")};
    animator.playTimeline(one, plain);
    EXPECT_EQ(heard, (std::vector<std::string>{"reactToShot", "complete"}));
    EXPECT_FALSE(animator.running);
    EXPECT_EQ(ball()->parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);
}
