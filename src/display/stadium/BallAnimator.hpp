#pragma once

#include <cstdint>
#include <memory>

#include "config/Timelines.hpp"
#include "display/stadium/BallFlame.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/display/Playhead.hpp"
#include "platform/events/Signal.hpp"
#include "model/BallType.hpp"
#include "platform/display/DisplayObject.hpp"

class GameDisplay;

// One ball in flight: plays a flight's key frames on the scaled tick,
// drawing the ball and its shadow between them, turning the frames' events
// into signals (and the bounce into a sound), and trailing a flame behind a
// ball hit for six. The ball, shadow and flame go into the display's layers
// next to the batsman or the stumps, and leave them when the flight ends.
//
// A listener that ends or replaces the flight from inside an update stops
// that update: nothing of the old flight is fired or drawn after it.
class BallAnimator : private Playhead {
public:
    // A golf ball is drawn at this share of a ball's size.
    static constexpr double GOLF_BALL_SCALE = 0.416666667;

    // The display, the tick and the sound manager outlive the animator.
    BallAnimator(GameDisplay& display, Signal<double>& tick, SoundManager& soundManager);
    ~BallAnimator() override;

    // Plays the flight from its start with the picture and size of the ball
    // type; a flight under way is replaced without `timelineComplete`.
    void playTimeline(Timelines::Timeline timeline, const BallType& ballType, bool showInvisible = false);
    // Advances the flight; on the tick while running.
    void update(double seconds) override;
    // Ends a flight under way as a completion; nothing when idle.
    void endPlayback();

    void placeBehindBatsman();
    void placeBehindStumps();
    void placeInFrontOfStumps();

    void flameOn();
    void flameOff();

    const bool& running = playing;
    using Playhead::animationTime;
    // The flight has ended; ball, shadow and flame are already off the scene.
    Signal<>& timelineComplete = animationComplete;
    Signal<> reactToShot;
    Signal<> hitWicket;
    Signal<> smashTvRight;
    Signal<> smashTvLeft;

    // The pictures, made once.
    const std::unique_ptr<DisplayObject> plainBall, goldenBall, golfBall, superBall, baseBall, shadow;
    BallFlame flame;

    // What the current flight shows.
    DisplayObject* ball() const { return ball_; }
    std::size_t animationFrame = 0;
    double positionScale;
    double scale;
    bool invisible = false;
    bool flaming = false;

protected:
    bool hasFrames() const override { return !timeline_.empty(); }
    void showFrameAt(double) override {}
    bool onLastFrame() const override { return animationFrame >= timeline_.size(); }
    double labelTime(const std::string&) const override { return 0; }
    void hide() override;

private:
    void fire(std::string_view event);
    void finish();
    void takeOffScene();
    bool onScene() const;
    void placeAround(DisplayObject& reference, int above);
    void draw();

    GameDisplay& display;
    SoundManager& soundManager;
    Timelines::Timeline timeline_;
    DisplayObject* ball_;
    // Changes with every flight started or ended, so an update can tell when
    // a listener has done either.
    std::uint64_t flight_ = 0;
};
