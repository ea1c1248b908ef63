/*
 * Bowls, blinks and recolours a DedivivizeAnimator built from small generated clips, and checks
 * which picture each piece shows after a counted number of ticks. The probes expose the protected
 * state of the animations, and equip() hands them to the machine while keeping raw pointers for
 * the tests to look through. Time passes only when a test dispatches the tick signal, either
 * directly or through a TickProvider fed by a fake clock, so delays are asserted as exact tick
 * numbers. The pieces must be in place before init(), and the pitch lines must be in a parent
 * before a bowl, since the runway lights are expected just above them.
 */
#include <gtest/gtest.h>

#include "config/Constant.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "support/TestClips.hpp"
#include "engine/events/TickProvider.hpp"
#include "platform/app/Error.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/display/BitmapData.hpp"
#include "sounds/GameSounds.hpp"
#include "support/FakeClock.hpp"

namespace {
// Built with no renderer: the pictures stay in their bitmaps.
NoBitmapUploader none;

// Which named animation a face shows, and which of its frames.
struct ProbeFace : BitmapMultiAnimation {
    using BitmapMultiAnimation::BitmapMultiAnimation;
    // Finds the selection by comparing it with each entry of the map, so two names sharing the
    // same frames would both report the one that sorts first.
    std::string current() const {
        for (auto& [name, frames] : animations)
            if (frames == bitmapFrames) return name;
        // Reached when the selection matches no named entry.
        return "";
    }
    // Identifies the frame by the address of its bitmap, not by its pixels. The index counts from
    // 0, while clip labels count from 1: a face stopped at "frown", frame 2, gives 1.
    int shown() const {
        if (!bitmapData() || !bitmapFrames) return -1;
        for (std::size_t i = 0; i < bitmapFrames->frames.size(); ++i)
            if (bitmapFrames->frames[i].bitmapData.get() == bitmapData()) return int(i);
        // A picture is shown but belongs to none of the selected frames. Kept apart from -1 so
        // that a stale picture can't pass for a hidden piece.
        return -2;
    }
};

// Which frame a piece shows: -1 for nothing.
struct ProbeAnimation : BitmapAnimation {
    using BitmapAnimation::BitmapAnimation;
    int shown() const {
        if (!bitmapData() || !bitmapFrames) return -1;
        for (std::size_t i = 0; i < bitmapFrames->frames.size(); ++i)
            if (bitmapFrames->frames[i].bitmapData.get() == bitmapData()) return int(i);
        return -2;
    }
};

// Stand-in art, small and quick: every frame of every clip differs, so each
// frame has a picture of its own.
constexpr int METER_FRAMES = 8;
// Bulge and funnel are kept shorter than the meter, so both reach their last frame before the
// release. Making either longer than METER_FRAMES would change what the bowl tests exercise.
constexpr int BULGE_FRAMES = 6;
constexpr int FUNNEL_FRAMES = 5;
constexpr int LIGHTS_FRAMES = 20;
// Counted from 1, as labels are, so playing from "short" first shows index 8.
constexpr int LIGHTS_SHORT_FRAME = 9;
// One label per frame of the five-frame lit and black faces. In shown() terms "straight" is 0,
// "surprised" 2, "sinister" 3 and "closed" 4.
const std::vector<FrameLabel> EXPRESSIONS = {
    {"straight", 1}, {"frown", 2}, {"surprised", 3}, {"sinister", 4}, {"closed", 5}};
constexpr int BLINK_FRAMES = 5;  // the closing face's last frame is at the lit face's "closed" time

// Frame k is a rectangle k wide and 3 high, so width tells the frames of one clip apart and colour
// tells one clip from another.
std::unique_ptr<MovieClip> distinctClip(int frames, std::uint32_t colour, std::vector<FrameLabel> labels = {}) {
    std::vector<FrameRect> r;
    for (int k = 1; k <= frames; ++k) r.push_back({0, 0, double(k), 3, colour});
    return rectClip(r, std::move(labels));
}

// Borrowed pointers: the machine owns the pieces, so these are valid only while it lives and keeps
// them.
struct Pieces {
    ProbeFace* face;
    ProbeAnimation *meter, *bulge, *funnel, *lights;
};

// Gives the machine stand-in pieces on `tick`, as the display builder would, and inits it.
Pieces equip(DedivivizeAnimator& machine, Signal<double>& tick) {
    // `tick` has to be the signal the machine itself was built on; otherwise its countdowns and
    // the pieces' frames would run on different time.
    Pieces p{};
    auto f = std::make_unique<ProbeFace>(tick, none);
    std::map<std::string, std::unique_ptr<MovieClip>> clips;
    std::uint32_t colour = 1;
    for (const char* speed : {"slow", "medium", "fast"}) {
        clips[speed] = distinctClip(5, colour++, EXPRESSIONS);
        clips[std::string("black") + speed] = distinctClip(5, colour++, EXPRESSIONS);
        clips[std::string("closing") + speed] = distinctClip(BLINK_FRAMES, colour++);
        clips[std::string("opening") + speed] = distinctClip(BLINK_FRAMES, colour++);
    }
    std::map<std::string, MovieClip*> named;
    // The raw pointers borrow from `clips`, which is freed when this function returns. The faces
    // go on playing long after that.
    for (auto& [name, clip] : clips) named[name] = clip.get();
    f->prepareClips(named, 30);
    // Taken before the move below, which leaves `f` empty.
    p.face = f.get();
    machine.face = std::move(f);
    // Fills in the caller's probe pointer before giving up ownership, for the same reason as with
    // the face.
    auto piece = [&](ProbeAnimation*& probe, int frames, std::vector<FrameLabel> labels = {}) {
        auto a = std::make_unique<ProbeAnimation>(tick, none);
        auto clip = distinctClip(frames, 0xFFFFFF, std::move(labels));
        a->prepareClip(*clip, 30);
        probe = a.get();
        return a;
    };
    machine.meter = piece(p.meter, METER_FRAMES);
    machine.bulge = piece(p.bulge, BULGE_FRAMES);
    machine.funnel = piece(p.funnel, FUNNEL_FRAMES);
    machine.runwayLights = piece(p.lights, LIGHTS_FRAMES, {{"short", LIGHTS_SHORT_FRAME}});
    auto still = [](std::uint32_t c) {
        auto s = std::make_unique<BitmapSprite>();
        auto clip = distinctClip(1, c);
        s->init(*clip, 1, 1);
        return s;
    };
    machine.dedivivize = still(0x808080);
    machine.pitchLines = still(0xFFFFFF);
    // Comes last because init() throws when a piece is missing.
    machine.init();
    return p;
}

// Member order matters: the signals and the sound manager are built before the machine that is
// given them, and destroyed after it. The connections come last, so they go first.
struct MachineTest : ::testing::Test {
    Signal<double> tick;
    // No test dispatches this signal; ticks() and tickWhen() move the animations only.
    Signal<double> soundTick;
    SoundManager sounds{soundTick};
    DedivivizeAnimator machine{tick, sounds};
    Sprite layers;
    Sprite below, above;
    ProbeFace* face = nullptr;
    ProbeAnimation *meter = nullptr, *bulge = nullptr, *funnel = nullptr, *lights = nullptr;
    int releases = 0, faceCompletions = 0;
    Connection releaseListener, faceListener;

    // GoogleTest builds a new fixture for each test, so the sounds are defined again each time,
    // before SetUp() runs.
    MachineTest() { GameSounds::define(); }
    void TearDown() override { AudioDevice::close(); }

    void SetUp() override {
        Pieces p = equip(machine, tick);
        face = p.face;
        meter = p.meter;
        bulge = p.bulge;
        funnel = p.funnel;
        lights = p.lights;
        // The scene's layers round the pitch lines, as the display stacks them.
        layers.addChild(&below);
        layers.addChild(machine.pitchLines.get());
        layers.addChild(&above);
        releaseListener = machine.releaseBall.connect([this] { ++releases; });
        faceListener = face->animationComplete.connect([this] { ++faceCompletions; });
    }

    // The default tick matches the 30 frames a second the clips are prepared at, so one tick moves
    // a playing piece on by one frame.
    void ticks(int n, double seconds = 1.0 / 30) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }
    // The tick (counted from 1) on which `happened` first holds, at most `limit`.
    int tickWhen(const std::function<bool()>& happened, int limit = 200, double seconds = 1.0 / 30) {
        // Dispatches before it looks, so a condition that already holds gives 1, not 0. Running
        // out of ticks gives -1, which no expected tick number equals.
        for (int i = 1; i <= limit; ++i) {
            tick.dispatch(seconds);
            if (happened()) return i;
        }
        return -1;
    }
    // The parent is checked first, so the index is not asked for while the lights are out of the
    // scene.
    bool lightsAbovePitchLines() const {
        return lights->parent() == &layers &&
               layers.getChildIndex(lights) == layers.getChildIndex(machine.pitchLines.get()) + 1;
    }
    std::vector<std::string> heard() const { return sounds.playingClasses(); }
};

}  // namespace

TEST_F(MachineTest, InitWiresThePiecesAndHidesTheMeterBulgeAndFunnel) {
    EXPECT_EQ(meter->shown(), -1);
    EXPECT_EQ(bulge->shown(), -1);
    EXPECT_EQ(funnel->shown(), -1);
    // Idle pieces don't listen to the tick; a later test relies on this to count what is running.
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_TRUE(machine.showBallSpeed);
}

TEST_F(MachineTest, AMissingPieceIsAnErrorNamingIt) {
    DedivivizeAnimator bare(tick, sounds);
    try {
        // Nothing at all is set here, so the face has to be the piece reported first.
        bare.init();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"face\""), std::string::npos) << e.what();
    }
}

TEST_F(MachineTest, FullBowlLightsTheRunwayAtOnceAndStartsTheMeterOnTheTenthTick) {
    machine.bowl(true);
    EXPECT_TRUE(lightsAbovePitchLines());
    EXPECT_TRUE(lights->playing);
    EXPECT_TRUE(heard().empty());
    // Nine ticks of 1/30 s are 0.3 s, still short of 0.3167 s.
    ticks(9);
    EXPECT_EQ(meter->shown(), -1);
    ticks(1);
    EXPECT_EQ(heard(), std::vector<std::string>{"BowloPrepare"});
    for (ProbeAnimation* p : {meter, bulge, funnel}) {
        EXPECT_TRUE(p->playing);
        EXPECT_EQ(p->shown(), 0);  // first frame on the tick that ends the countdown
    }
    ticks(1);
    EXPECT_EQ(meter->shown(), 1);
}

TEST_F(MachineTest, ShortBowlStartsTheMeterAtOnceAndLightsTheRunwayOnTheThirteenthTick) {
    machine.bowlShort(true);
    EXPECT_EQ(heard(), std::vector<std::string>{"BowloPrepare"});
    for (ProbeAnimation* p : {meter, bulge, funnel}) EXPECT_EQ(p->shown(), 0);
    // The wait is thus longer than 12/30 = 0.4 s and no longer than 13/30 = 0.433 s.
    EXPECT_EQ(tickWhen([&] { return lights->parent() != nullptr; }), 13);
    EXPECT_TRUE(lightsAbovePitchLines());
    EXPECT_EQ(lights->shown(), LIGHTS_SHORT_FRAME - 1);  // played from "short"
    EXPECT_TRUE(lights->playing);
}

TEST_F(MachineTest, TheReleaseComesAsTheMetersLastFrameIsReached) {
    // A meter of n frames releases (n - 1)/30 s after it starts: 7/30 s here,
    // reached on the 8th tick of 1/32 s after the one that starts it. The full
    // bowl's meter starts on the 11th tick (0.3167 s).
    struct Case {
        bool full;
        bool withBulge;
        int meterStartTick;
    };
    // 1/32 is exact in binary, so summed ticks carry no rounding error. Seven of them make 0.219
    // s, short of the meter's 7/30 = 0.233 s, and the eighth makes 0.25 s.
    const double tick32 = 1.0 / 32;
    for (Case c : {Case{true, true, 11}, Case{true, false, 11}, Case{false, true, 0}, Case{false, false, 0}}) {
        releases = 0;
        if (c.full) machine.bowl(c.withBulge);
        else machine.bowlShort(c.withBulge);
        int released = tickWhen([&] { return releases > 0; }, 200, tick32);
        // A full bowl releases on tick 11 + 8 = 19 and a short one on tick 8, with or without the
        // bulge.
        EXPECT_EQ(released, c.meterStartTick + 8) << c.full << c.withBulge;
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(heard().back(), "BowloRelease");
        for (ProbeAnimation* p : {meter, bulge, funnel}) EXPECT_EQ(p->shown(), -1);
        ticks(40);  // let the lights finish
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(MachineTest, ABowlWithoutTheBulgeLeavesItHiddenThroughout) {
    machine.bowl(false);
    int released = 0;
    for (int i = 1; i <= 30 && !released; ++i) {
        tick.dispatch(1.0 / 32);
        if (releases) released = i;
        EXPECT_EQ(bulge->shown(), -1) << i;
        // The funnel ends before the meter and stays on its last frame until the release.
        if (i == 11 + FUNNEL_FRAMES + 1) {
            // The funnel's last frame is due 4/30 = 0.133 s after its start on tick 11, which is
            // reached on tick 16. Tick 17 is one past its end and still two before the release.
            EXPECT_EQ(funnel->shown(), FUNNEL_FRAMES - 1);
        }
    }
    EXPECT_EQ(released, 19);
}

TEST_F(MachineTest, APauseDelaysTheReleaseByItsLength) {
    // The game hands the machine the clamped tick, silent while paused.
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider provider{frames};
    DedivivizeAnimator paused(provider.fixedTick, sounds);
    // A second machine with its own pieces; the fixture's machine stays idle, as `tick` is not
    // dispatched here.
    equip(paused, provider.fixedTick);
    int released = 0;
    Connection c = paused.releaseBall.connect([&] { ++released; });
    auto framesUntilRelease = [&](int pauseAt, int pauseFrames) {
        released = 0;
        provider.start();
        paused.bowl(true);
        for (int f = 1; f <= 200; ++f) {
            // Pausing before frame 5 and resuming before frame 15 silences exactly ten frames.
            // With both arguments 0 neither line matches, since f starts at 1, and that run gives
            // the baseline.
            if (f == pauseAt) provider.pause();
            if (f == pauseAt + pauseFrames) provider.resume();
            clock.advance(20);
            frames.enterFrame.dispatch();
            if (released) return f;
        }
        return -1;
    };
    const int plain = framesUntilRelease(0, 0);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(framesUntilRelease(5, 10), plain + 10);   // during the countdown
    EXPECT_EQ(framesUntilRelease(20, 7), plain + 7);    // during the meter's run
}

TEST_F(MachineTest, BowlingAgainRestartsTheBowlAndOneReleaseAnswersBoth) {
    // Again during the countdown: the countdown starts over, the step attached once.
    const double tick32 = 1.0 / 32;
    machine.bowl(true);
    ticks(5, tick32);
    machine.bowl(true);
    EXPECT_EQ(tick.numListeners(), 2u);  // the countdown and the lights
    // Counted from the second bowl. Had the first countdown gone on, the meter would have started
    // after 6 more ticks.
    EXPECT_EQ(tickWhen([&] { return meter->playing; }, 200, tick32), 11);
    EXPECT_EQ(tickWhen([&] { return releases > 0; }, 200, tick32), 8);
    // Long enough for a leftover release from the first bowl to show itself.
    ticks(60);
    EXPECT_EQ(releases, 1);
    // Again during the meter's run: the restarted meter defers the release.
    releases = 0;
    machine.bowlShort(true);
    ticks(4, tick32);
    machine.bowlShort(true);
    // Without the restart the release would come 4 ticks after the second call, as 4 of the 8 had
    // already passed.
    EXPECT_EQ(tickWhen([&] { return releases > 0; }, 200, tick32), 8);
    ticks(60);
    EXPECT_EQ(releases, 1);
}

TEST_F(MachineTest, TheRunwayLightsLeaveTheSceneWhenTheyEnd) {
    machine.bowl(true);
    // The lights show index 0 at once and reach index 19 after 19 ticks.
    EXPECT_EQ(tickWhen([&] { return lights->parent() == nullptr; }), LIGHTS_FRAMES - 1);
    machine.bowlShort(true);
    EXPECT_EQ(tickWhen([&] { return lights->parent() != nullptr; }), 13);
    // From "short" they run from index 8 to 19, which is 11 ticks.
    EXPECT_EQ(tickWhen([&] { return lights->parent() == nullptr; }), LIGHTS_FRAMES - LIGHTS_SHORT_FRAME);
}

TEST_F(MachineTest, EachSpeedShowsItsFaceMeterAndPitchLineColours) {
    struct Case {
        std::int32_t speed;
        std::string face;
        std::uint32_t meter, pitchLines;
    };
    // Set once, before the loop: each change of speed must carry the expression over to the new
    // face.
    machine.setDedivivizeExpression("frown");
    for (const Case& c : {Case{Constant::SPEED_FAST, "fast", 0xFF3333, 0xFF0000},
                          Case{Constant::SPEED_MEDIUM, "medium", 0x00FF00, 0x00CC00},
                          Case{Constant::SPEED_SLOW, "slow", 0x6666FF, 0x3333FF},
                          Case{Constant::SPEED_RANDOM, "fast", 0x999999, 0x666666},
                          Case{7, "fast", 0x999999, 0x666666}}) {  // a code the game never passes: the random look
        machine.setDedivivizeSpeed(c.speed);
        EXPECT_EQ(face->current(), c.face) << c.speed;
        EXPECT_EQ(face->shown(), 1) << c.speed;  // "frown", stopped
        EXPECT_FALSE(face->playing);
        // A zero multiplier drops the artwork's own red, so the tint replaces the colour instead
        // of mixing with it.
        EXPECT_EQ(meter->colorTransform().redMultiplier, 0);
        EXPECT_EQ(meter->colorTransform().color(), c.meter) << c.speed;
        EXPECT_EQ(machine.pitchLines->colorTransform().color(), c.pitchLines) << c.speed;
    }
}

TEST_F(MachineTest, WithTheSpeedHiddenEverySpeedLooksRandom) {
    machine.setDedivivizeExpression("straight");
    machine.showBallSpeed = false;
    for (std::int32_t speed : {Constant::SPEED_FAST, Constant::SPEED_MEDIUM, Constant::SPEED_SLOW}) {
        machine.setDedivivizeSpeed(speed);
        EXPECT_EQ(face->current(), "fast");
        EXPECT_EQ(meter->colorTransform().color(), 0x999999u);
        EXPECT_EQ(machine.pitchLines->colorTransform().color(), 0x666666u);
    }
    // The blink faces follow the hidden look too: slow is asked for, yet the "fast" set is used
    // until a speed is set with the flag on.
    machine.setDedivivizeSpeedClosed(Constant::SPEED_SLOW);
    EXPECT_EQ(face->current(), "closingfast");
    machine.openEye();
    EXPECT_EQ(face->current(), "openingfast");
    machine.closeEye();
    EXPECT_EQ(face->current(), "closingfast");
    // Showing the speed again changes nothing until the next speed is set.
    machine.showBallSpeed = true;
    EXPECT_EQ(face->current(), "closingfast");
    EXPECT_EQ(meter->colorTransform().color(), 0x999999u);
    machine.setDedivivizeSpeed(Constant::SPEED_SLOW);
    EXPECT_EQ(face->current(), "slow");
}

TEST_F(MachineTest, UntilAnExpressionIsSetASpeedShowsTheLastFrame) {
    machine.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    // Index 4 is the last of the five frames, the one labelled "closed" in these clips.
    EXPECT_EQ(face->shown(), 4);
}

TEST_F(MachineTest, ClosingAClosedEyeCompletesInsideTheCall) {
    machine.setDedivivizeSpeed(Constant::SPEED_SLOW);
    machine.setDedivivizeExpression("closed");
    machine.closeEye();
    // No tick has been dispatched, so the signal came before closeEye() returned. A caller must
    // connect its listener before the call or it will miss this completion.
    EXPECT_EQ(faceCompletions, 1);
    EXPECT_EQ(face->current(), "slow");
    EXPECT_FALSE(face->playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(MachineTest, TheEyeClosesAndOpensInTheStoredSpeedsColourAndKeepsTheExpression) {
    machine.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    machine.setDedivivizeExpression("sinister");
    machine.closeEye();
    EXPECT_EQ(face->current(), "closingmedium");
    EXPECT_EQ(face->shown(), 0);
    // Five frames take four ticks, as the first is shown by the call itself.
    EXPECT_EQ(tickWhen([&] { return faceCompletions > 0; }), BLINK_FRAMES - 1);
    EXPECT_EQ(face->shown(), BLINK_FRAMES - 1);  // stops shut
    ticks(5);
    EXPECT_EQ(faceCompletions, 1);
    // A new speed with the eye held shut: the same moment of the closing face.
    machine.setDedivivizeSpeedClosed(Constant::SPEED_SLOW);
    EXPECT_EQ(face->current(), "closingslow");
    EXPECT_EQ(face->shown(), BLINK_FRAMES - 1);
    EXPECT_EQ(meter->colorTransform().color(), 0x6666FFu);
    machine.openEye();
    EXPECT_EQ(face->current(), "openingslow");
    // Also shows that changing the speed of the shut eye signalled nothing: a completion from that
    // call would have made the count 2 already, and this would give 1.
    EXPECT_EQ(tickWhen([&] { return faceCompletions > 1; }), BLINK_FRAMES - 1);
    // The expression was kept all along.
    machine.setDedivivizeSpeed(Constant::SPEED_SLOW);
    EXPECT_EQ(face->current(), "slow");
    // Index 3 is "sinister", set before the eye was first closed.
    EXPECT_EQ(face->shown(), 3);
}

TEST_F(MachineTest, TheStoredExpressionAgainChangesNothingEvenDuringABlink) {
    machine.setDedivivizeSpeed(Constant::SPEED_FAST);
    machine.setDedivivizeExpression("frown");
    machine.closeEye();
    ticks(2);
    // Setting the same expression must leave the face alone; showing it afresh would replace the
    // closing face and cut the blink short.
    machine.setDedivivizeExpression("frown");
    EXPECT_TRUE(face->playing);
    EXPECT_EQ(face->current(), "closingfast");
    EXPECT_EQ(face->shown(), 2);
}

TEST_F(MachineTest, TheBlackoutPicksTheBlackFacesAndDimsTheBody) {
    machine.setDedivivizeSpeed(Constant::SPEED_MEDIUM);
    machine.setDedivivizeExpression("surprised");
    machine.gotoBlackout();
    EXPECT_EQ(face->current(), "blackmedium");
    EXPECT_EQ(face->shown(), 2);
    for (DisplayObject* p : {static_cast<DisplayObject*>(machine.dedivivize.get()), static_cast<DisplayObject*>(bulge),
                             static_cast<DisplayObject*>(funnel)})
        EXPECT_EQ(p->colorTransform(), Constant::COLOR_TRANSFORM_DIM);
    // Meter and pitch lines are not dimmed like the body but take fixed greens, whatever the
    // speed.
    EXPECT_EQ(meter->colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_GREEN);
    EXPECT_EQ(machine.pitchLines->colorTransform(), Constant::COLOR_TRANSFORM_GREEN);
    machine.setDedivivizeSpeed(Constant::SPEED_SLOW);
    EXPECT_EQ(face->current(), "blackslow");
    // The blink uses the lit faces even in the dark.
    machine.closeEye();
    EXPECT_EQ(face->current(), "closingslow");
    machine.setDedivivizeSpeedClosed(Constant::SPEED_FAST);
    EXPECT_EQ(face->current(), "closingfast");
    machine.openEye();
    EXPECT_EQ(face->current(), "openingfast");
    // Either switch stops a blink and shows the expression.
    machine.restoreFromBlackout();
    EXPECT_FALSE(face->playing);
    // The speed last given with the eye closed was stored, so the lit face comes back as fast, not
    // slow.
    EXPECT_EQ(face->current(), "fast");
    EXPECT_EQ(face->shown(), 2);
    for (DisplayObject* p : {static_cast<DisplayObject*>(machine.dedivivize.get()), static_cast<DisplayObject*>(bulge),
                             static_cast<DisplayObject*>(funnel)})
        EXPECT_EQ(p->colorTransform(), Constant::COLOR_TRANSFORM_STANDARD);
    machine.closeEye();
    machine.gotoBlackout();
    EXPECT_FALSE(face->playing);
    EXPECT_EQ(face->current(), "blackfast");
    ticks(10);
    // Ten ticks would outlast a blink of four, so a blink stopped by a switch never reports
    // completion. Code waiting for that signal must allow for this.
    EXPECT_EQ(faceCompletions, 0);
}
