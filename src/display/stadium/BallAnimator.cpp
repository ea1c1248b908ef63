/*
 * Plays a list of timed frames: update advances the clock and fires the event of each frame
 * passed, then draw interpolates between the last frame passed and the next. They share
 * animationFrame, the index of the first frame not yet passed. The pictures are placed among the
 * game display's children by reference to other layers, and flight_ changes at each start and end.
 * A flight begins with playTimeline; placing and flaming calls act only while one is on.
 */
#include "display/stadium/BallAnimator.hpp"

#include <cmath>

#include "art/figures/BallArt.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/AppConfig.hpp"
#include "config/Platform.hpp"
#include "config/ScreenSize.hpp"
#include "display/GameDisplay.hpp"
#include "events/EventNames.hpp"
#include "platform/app/Error.hpp"

namespace {
std::unique_ptr<DisplayObject> picture(const char* symbol) {
    auto p = SymbolLibrary::create(symbol);
    p->setMouseEnabled(false);
    p->setVisible(false);
    return p;
}

// A size of 0 or NaN at either end of a stretch draws nothing for all of it.
bool drawn(double a, double b) { return a != 0 && b != 0 && !std::isnan(a) && !std::isnan(b); }

DisplayObject& layer(DisplayObject* reference, GameDisplay& display, const char* name) {
    // The caller asks the display for this layer's child index, so a layer that is null or sits
    // under another parent is rejected first.
    if (!reference || reference->parent() != &display)
        throw Error(std::string("The game display has no ") + name + " layer to place the ball by");
    return *reference;
}
}  // namespace

BallAnimator::BallAnimator(GameDisplay& display, Signal<double>& tick, SoundManager& soundManager)
    : Playhead(tick),
      plainBall(picture("Ball")),
      goldenBall(picture("GoldenBall")),
      golfBall(picture("GolfBall")),
      superBall(picture("SuperBall")),
      baseBall(picture("BaseBall")),
      shadow(picture("BallShadow")),
      positionScale(display.screenSize.scale),
      scale(display.screenSize.scale),
      display(display),
      soundManager(soundManager),
      ball_(plainBall.get()) {
    flame.setVisible(false);
}

BallAnimator::~BallAnimator() = default;

void BallAnimator::playTimeline(Timelines::Timeline timeline, const BallType& ballType, bool showInvisible) {
    invisible = ballType.isA(BallType::INVISI_BALL) && !showInvisible;
    scale = display.screenSize.scale * (ballType.isA(BallType::GOLF_BALL) ? GOLF_BALL_SCALE : 1);
    // The order decides the picture when a type matches several: a ball both golden and golf gets
    // the golden picture, while its size still comes from the golf test above.
    DisplayObject* chosen = ballType.isA(BallType::SUPER_BALL)    ? superBall.get()
                            : ballType.isA(BallType::GOLDEN_BALL) ? goldenBall.get()
                            : ballType.isA(BallType::BASEBALL)    ? baseBall.get()
                            : ballType.isA(BallType::GOLF_BALL)   ? golfBall.get()
                                                                  : plainBall.get();
    if (chosen != ball_) {
        // The last flight's picture takes its place in the layers.
        const bool wasOn = ball_->parent() == &display;
        // Read before the old picture is removed, so that the new one lands in the same slot.
        const int at = wasOn ? display.getChildIndex(ball_) : 0;
        if (wasOn) {
            display.removeChild(ball_);
            display.addChildAt(chosen, at);
        }
        ball_->setVisible(false);
        ball_ = chosen;
    }
    flameOff();
    timeline_ = timeline;
    ++flight_;

    DisplayObject& batsman = layer(display.batsmanLayer(), display, "batsman");
    const int p = display.getChildIndex(&batsman);
    display.addChildAt(shadow.get(), p);
    display.addChildAt(ball_, p + 1);

    animationTime = 0;
    animationFrame = 0;
    play();
    // A step of 0 seconds fires the events of frames at time 0 and draws the first position now,
    // not at the next tick.
    update(0);
}

void BallAnimator::update(double seconds) {
    if (!playing) return;
    animationTime += seconds;
    const std::uint64_t flight = flight_;
    // One long tick can pass several frames, and their events still fire in order. With frames at
    // 0, 0.1 and 0.2 and the clock at 0.15, animationFrame ends at 2 and drawing runs between
    // frames 1 and 2.
    while (animationFrame < timeline_.size() && timeline_[animationFrame].time <= animationTime) {
        const BallFrame& passed = timeline_[animationFrame];
        // Moved on before the event fires: a listener may load a new timeline, whose index must
        // not be bumped, and after that the reference to the old frame must not be used.
        ++animationFrame;
        fire(passed.event);
        // A listener ended or replaced the flight: this update is over.
        if (flight_ != flight) return;
    }
    // Ending here once the last frame is passed means draw can rely on animationFrame being a
    // valid index.
    if (animationFrame >= timeline_.size()) {
        finish();
        return;
    }
    draw();
}

// Names not listed here are ignored, so a timeline may carry an event that has no effect on this
// class.
void BallAnimator::fire(std::string_view event) {
    if (event.empty()) return;
    if (event == EventNames::BOUNCE) soundManager.playSound("BallBounce");
    else if (event == EventNames::REACT_TO_SHOT) reactToShot.dispatch();
    else if (event == EventNames::HIT_WICKET) hitWicket.dispatch();
    else if (event == EventNames::SMASH_TV_RIGHT) smashTvRight.dispatch();
    else if (event == EventNames::SMASH_TV_LEFT) smashTvLeft.dispatch();
}

void BallAnimator::draw() {
    if (animationFrame == 0) {
        // A flight not starting at time 0 has nothing to draw before its first frame.
        hide();
        return;
    }
    const BallFrame& prev = timeline_[animationFrame - 1];
    const BallFrame& next = timeline_[animationFrame];
    // The loop in update leaves prev.time <= animationTime < next.time, so the divisor is above 0
    // and f runs from 0 to just under 1. With frames at 1.0 and 1.5 and the clock at 1.2, f is
    // 0.4, and an x going from 100 to 150 gives 120 before scaling.
    const double f = (animationTime - prev.time) / (next.time - prev.time);
    const double g = 1 - f;
    // Positions use positionScale and sizes use scale, so a golf ball shrinks without its path
    // changing.
    const auto place = [&](DisplayObject& o, double x0, double x1, double y0, double y1, double w0, double w1,
                           double h0, double h1) {
        o.setX((x0 * g + x1 * f) * positionScale + display.screenSize.deliveryOffset.x);
        o.setY((y0 * g + y1 * f) * positionScale + display.screenSize.deliveryOffset.y);
        o.setScaleX((w0 * g + w1 * f) * scale / BALL_SIZE);
        o.setScaleY((h0 * g + h1 * f) * scale / BALL_SIZE);
        o.setVisible(true);
    };

    if (!invisible && drawn(prev.ballWidth, next.ballWidth)) {
        place(*ball_, prev.ballX, next.ballX, prev.ballY, next.ballY, prev.ballWidth, next.ballWidth,
              prev.ballHeight, next.ballHeight);
        if (flaming) {
            flame.setVisible(true);
            // Comes after place, because the flame follows the position the ball has just been
            // given.
            flame.flameTo(ball_->x(), ball_->y(), (prev.ballWidth * g + next.ballWidth * f) * scale);
        }
    } else {
        ball_->setVisible(false);
        // The flaming flag stays set, so the flame returns if a later frame draws the ball again.
        if (flaming) {
            flame.clear();
            flame.setVisible(false);
        }
    }

    if (drawn(prev.shadowWidth, next.shadowWidth))
        place(*shadow, prev.shadowX, next.shadowX, prev.shadowY, next.shadowY, prev.shadowWidth, next.shadowWidth,
              prev.shadowHeight, next.shadowHeight);
    else
        shadow->setVisible(false);
}

void BallAnimator::hide() {
    ball_->setVisible(false);
    shadow->setVisible(false);
}

void BallAnimator::takeOffScene() {
    for (DisplayObject* o : {ball_, shadow.get(), static_cast<DisplayObject*>(&flame)})
        if (o->parent()) o->parent()->removeChild(o);
}

void BallAnimator::finish() {
    flameOff();
    hide();
    stop();
    takeOffScene();
    ++flight_;
    // Dispatched last, with playback stopped and the scene cleared, so a listener can start the
    // next flight without this call undoing it.
    timelineComplete.dispatch();
}

void BallAnimator::endPlayback() {
    if (!playing) return;
    stop();
    hide();
    takeOffScene();
    flameOff();
    // A listener can call this from inside update; the new number keeps that loop from firing the
    // remaining frames.
    ++flight_;
    timelineComplete.dispatch();
}

bool BallAnimator::onScene() const { return ball_->parent() == &display && shadow->parent() == &display; }

// Moves the shadow, flame and ball together. An above of 0 inserts them at the reference's own
// index, pushing it up over them; 1 inserts them just over it.
void BallAnimator::placeAround(DisplayObject& reference, int above) {
    if (!onScene() || reference.parent() != &display) return;
    display.removeChild(ball_);
    display.removeChild(shadow.get());
    const bool withFlame = flaming && flame.parent() == &display;
    if (withFlame) display.removeChild(&flame);
    // Looked up only after the removals, which would shift the reference's index if the ball was
    // below it.
    const int p = display.getChildIndex(&reference) + above;
    display.addChildAt(shadow.get(), p);
    display.addChildAt(ball_, p + 1);
    // Inserting at the ball's index pushes the ball up one. With the stumps at 4 and above at 1,
    // the shadow gets 5, the flame 6 and the ball 7.
    if (withFlame) display.addChildAt(&flame, p + 1);
}

void BallAnimator::placeBehindBatsman() {
    // A missing layer is passed over here, whereas playTimeline throws when the batsman layer is
    // missing.
    if (DisplayObject* b = display.batsmanLayer()) placeAround(*b, 0);
}

void BallAnimator::placeBehindStumps() {
    if (DisplayObject* s = display.stumpsLayer()) placeAround(*s, 0);
}

void BallAnimator::placeInFrontOfStumps() {
    if (DisplayObject* s = display.stumpsLayer()) placeAround(*s, 1);
}

void BallAnimator::flameOn() {
    if (!playing || flaming || AppConfig::platform == Platform::playbook) return;
    flame.clear();
    // Sets the trail's last point to the ball, so the first streak does not stretch from where an
    // earlier flame ended.
    flame.moveTo(ball_->x(), ball_->y());
    if (ball_->parent() == &display) display.addChildAt(&flame, display.getChildIndex(ball_));
    flame.setVisible(true);
    flaming = true;
    soundManager.playSound("FlamingBall");
}

void BallAnimator::flameOff() {
    if (!flaming) return;
    flame.clear();
    if (flame.parent()) flame.parent()->removeChild(&flame);
    flaming = false;
}
