#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "config/AppConfig.hpp"
#include "config/Over.hpp"
#include "config/Overs.hpp"
#include "config/Strokes.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "display/stadium/DedivivizeAnimator.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/events/TickProvider.hpp"
#include "features/FeatureManager.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "data/StoreManager.hpp"
#include "platform/app/Clock.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/app/Random.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "services/BaseballSoundProvider.hpp"
#include "services/DeliveryManager.hpp"
#include "services/DeliveryManagerProvider.hpp"
#include "services/HelpScreens.hpp"
#include "services/KeyboardShotControl.hpp"
#include "sounds/GameSounds.hpp"
#include "support/FakeClock.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/RecordingGameDisplay.hpp"
#include "support/RecordingShotControl.hpp"
#include "config/ScreenSize.hpp"

// A recording stadium that also plays, on the clamped tick, what the
// deliveries wait for: the Dedivivize releases the ball when its meter would
// have run out, and the batsman's animations last as long as their clips,
// "HeadBlow" ending with his fall on the stumps. A test may switch either off
// and drive the signals itself.
class StagedDisplay : public RecordingGameDisplay {
public:
    // The meter's 40 frames at 30 a second; the full bowl starts it later.
    static constexpr double METER_TIME = 39.0 / 30;
    static constexpr double BOWL_TO_RELEASE = DedivivizeAnimator::TIME_TO_METER + METER_TIME;
    static constexpr double SHORT_BOWL_TO_RELEASE = METER_TIME;

    StagedDisplay(Signal<double>& clampedTick, const ScreenSize& screen)
        : RecordingGameDisplay(screen), ticking_(clampedTick.connect(this, &StagedDisplay::step)) {}

    bool releases = true;
    bool animatesBatsman = true;
    double releaseIn = -1;
    double batsmanLeft = 0;
    // The batsman's last animation, its rate and whether it swished.
    std::string batsman;
    double batsmanRate = 0;
    bool batsmanSwish = false;

    void dedivivizeBowl(bool withBulge) override {
        RecordingGameDisplay::dedivivizeBowl(withBulge);
        releaseIn = BOWL_TO_RELEASE;
    }
    void dedivivizeBowlShort(bool withBulge) override {
        RecordingGameDisplay::dedivivizeBowlShort(withBulge);
        releaseIn = SHORT_BOWL_TO_RELEASE;
    }
    void showBatsmanStatic() override {
        RecordingGameDisplay::showBatsmanStatic();
        batsman = "Stance";
        batsmanAnimationPlayingValue = false;
    }
    void showBatsmanAnimation(const std::string& name, double rate, const std::string& label,
                              bool playBatSound) override {
        RecordingGameDisplay::showBatsmanAnimation(name, rate, label, playBatSound);
        batsman = name;
        batsmanRate = rate;
        batsmanSwish = playBatSound;
        batsmanLeft = length(name, label) / std::max(rate, 0.1);
        batsmanAnimationPlayingValue = true;
    }

private:
    // Seconds from the label (or the start) to the last frame, at rate 1.
    static double length(const std::string& name, const std::string& label) {
        if (name == "Stance") return label == "lift" ? 15.0 / 24 : label == "tap" ? 26.0 / 24 : 27.0 / 24;
        if (name == "HeadBlow") return 39.0 / 48;
        if (name == "Wave" || name == "Celebrate" || name == "Sad") return 35.0 / 24;
        return 29.0 / 48;
    }
    void step(double seconds) {
        if (releases && releaseIn >= 0) {
            releaseIn -= seconds;
            if (releaseIn <= 0) {
                releaseIn = -1;
                dedivivizeReleaseBallSignal.dispatch();
            }
        }
        if (animatesBatsman && batsmanAnimationPlayingValue) {
            batsmanLeft -= seconds;
            if (batsmanLeft <= 0) {
                batsmanAnimationPlayingValue = false;
                if (batsman == "HeadBlow") batsmanHitWicketSignal.dispatch();
                batsmanAnimationCompleteSignal.dispatch();
            }
        }
    }
    Connection ticking_;
};

// Random draws chosen by the test, then `fallback` (or the generator, when
// one is set) for ever.
class QueuedRandom : public Random {
public:
    QueuedRandom() : Random([this] { return draw(); }) {}
    QueuedRandom(const QueuedRandom&) = delete;
    QueuedRandom& operator=(const QueuedRandom&) = delete;

    std::deque<double> values;
    double fallback = 0;
    std::function<double()> generator;
    // The draw that picks entry `index` of `count`.
    static double picking(std::size_t index, std::size_t count) { return (index + 0.5) / count; }

private:
    double draw() {
        if (values.empty()) return generator ? generator() : fallback;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

// The keyboard control, counting the holds its users take and give back:
// the count it keeps itself never goes below 0, which would hide a hold
// given back that was never taken.
class CountingKeyboardShotControl : public KeyboardShotControl {
public:
    using KeyboardShotControl::KeyboardShotControl;
    void start() override {
        ++starts;
        KeyboardShotControl::start();
    }
    void stop() override {
        ++stops;
        KeyboardShotControl::stop();
    }
    void initialise() override {
        starts = stops = 0;
        KeyboardShotControl::initialise();
    }
    int holds() const { return starts - stops; }
    int starts = 0;
    int stops = 0;
};

inline StoreManager& opened(StoreManager& stores) {
    stores.init(AppConfig::storageDirectory());
    return stores;
}

// One game on real stores, a real sound manager, the staged stadium and
// either shot control, with the delivery pool, driven tick by tick.
struct DeliveryGame {
    static constexpr double TICK = 1.0 / 32;

    explicit DeliveryGame(bool keyboard = false)
        : shots(keyboard ? static_cast<ShotControl&>(keyboardControl) : recorder) {
        GameSounds::define();
        stores.helpStore->resetAll();
        game.reset();
        shots.initialise();
    }
    ~DeliveryGame() { AudioDevice::close(); }

    ScreenSize screen{1280, 720};
    RecordingAnalytics analytics;
    QueuedRandom random;
    FakeClock clock;
    FrameSource frames{clock};
    TickProvider ticks{frames};
    StoreManager stores{analytics};
    GameState game{opened(stores), ticks.fixedTick, analytics};
    SoundManager sounds{ticks.absoluteTick};
    StagedDisplay display{ticks.fixedTick, screen};
    Sprite container;
    RecordingShotControl recorder;
    Signal<const KeyboardInput&> keys;
    CountingKeyboardShotControl keyboardControl{container, ticks.fixedTick, keys, screen};
    ShotControl& shots;
    FeatureManager features;
    BaseballSoundProvider baseball{random};
    HelpScreens help{stores, container, game, features, display, shots, ticks, sounds, screen, analytics};
    DeliveryManagerProvider pool{game, ticks, shots, display, sounds, features, baseball, help, random};

    // One frame as the tick provider makes it: absolute, clamped, scaled.
    void tick(double seconds = TICK) {
        ticks.absoluteTick.dispatch(seconds);
        ticks.fixedTick.dispatch(seconds);
        ticks.tick.dispatch(seconds * ticks.speedAdjust);
    }
    void tickFor(double seconds) {
        for (int n = static_cast<int>(std::lround(seconds / TICK)); n > 0; --n) tick();
    }
    // Ticks until `done` holds, at most `limit` ticks; the number taken, or -1.
    int tickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (done()) return i;
        }
        return -1;
    }

    // The level as its over and modifiers leave the model (the modifiers'
    // fields set as they set them), at its speed.
    void startLevel(int level) {
        game.reset();
        enterLevel(level);
    }
    // The next level of the game under way: the last one's modifiers off,
    // the new one's on.
    void enterLevel(int level) {
        game.hitResultArray = &Strokes::HIT_RESULT_ARRAY;
        game.hitScoreArray = &Strokes::HIT_SCORE_ARRAY;
        game.showPraco = game.noStumps = game.bigStumps = game.glowBall = game.superSixthBall = false;
        game.runMultiplier = 1;
        game.ballType.clear();
        game.overs = level - 1;
        game.currentOver = &Overs::getOver(level - 1);
        ticks.speedAdjust = 1 + 0.01 * (level - 1);
        for (FeatureClass f : game.currentOver->features) applyModifier(f);
    }
    void applyModifier(FeatureClass f) {
        switch (f) {
        case FeatureClass::ShowPraco: game.showPraco = true; break;
        case FeatureClass::EasyShots:
            if (game.hitResultArray == &Strokes::NOSTUMPS_HIT_RESULT_ARRAY) {
                game.hitResultArray = &Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY;
                game.hitScoreArray = &Strokes::NOSTUMPS_EASY_HIT_SCORE_ARRAY;
            } else {
                game.hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
                game.hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
            }
            break;
        case FeatureClass::NoStumps:
        case FeatureClass::SixtySeconds:
            game.noStumps = true;
            game.hitResultArray = &Strokes::NOSTUMPS_HIT_RESULT_ARRAY;
            game.hitScoreArray = &Strokes::NOSTUMPS_HIT_SCORE_ARRAY;
            break;
        case FeatureClass::GoldenBalls:
            game.runMultiplier = 6;
            game.ballType.add(BallType::GOLDEN_BALL);
            break;
        case FeatureClass::SuperSixthBall: game.superSixthBall = true; break;
        case FeatureClass::Baseballs: game.ballType.add(BallType::BASEBALL); break;
        case FeatureClass::GolfBalls:
            game.ballType.add(BallType::GOLF_BALL);
            game.hitResultArray = &Strokes::GOLF_HIT_RESULT_ARRAY;
            game.hitScoreArray = &Strokes::GOLF_HIT_SCORE_ARRAY;
            break;
        case FeatureClass::InvisiBalls: game.ballType.add(BallType::INVISI_BALL); break;
        case FeatureClass::BigStumps: game.bigStumps = true; break;
        case FeatureClass::GlowBalls: game.glowBall = true; break;
        default: break;
        }
    }

    // An over of no modifier that bowls only `id`, at its pace.
    void onlyBall(int id) {
        onlyIds[0] = id;
        onlyOver = Over(id / 1000, onlyIds, onlyIds, {});
        game.currentOver = &onlyOver;
    }
    std::array<std::int32_t, 1> onlyIds{1121};
    Over onlyOver{1, onlyIds, onlyIds, {}};

    // Queues the draw that makes the next ball `id` (from the sixth-ball set
    // when the next ball is the super sixth ball).
    void nextBall(int id) {
        const Over& over = *game.currentOver;
        const bool sixth = game.balls == 5 && game.superSixthBall;
        auto ids = sixth ? over.sixthBallDeliveries : over.deliveries;
        auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) throw std::logic_error("ball " + std::to_string(id) + " is not bowled here");
        random.values.push_back(QueuedRandom::picking(at - ids.begin(), ids.size()));
    }

    // Starts a ball of `id` on a manager from the pool and ticks to its release.
    DeliveryManager& bowl(int id, bool isShort = false) {
        nextBall(id);
        DeliveryManager& manager = pool.newDeliveryManager();
        manager.startNewDelivery(isShort);
        tickUntil([&] { return manager.fsm.heldState<BallApproaching>() == manager.fsm.currentState(); });
        return manager;
    }
    // The ball's clock brought to `time` exactly: whole ticks, then the rest.
    void tickToBallTime(DeliveryManager& manager, double time) {
        const double scale = ticks.speedAdjust;
        while (manager.delivery.ballTimePassed + TICK * scale < time) tick();
        const double rest = time - manager.delivery.ballTimePassed;
        if (rest > 0) tick(rest / scale);
    }
    template <typename S>
    static bool in(const DeliveryManager& manager) {
        return manager.fsm.currentState() == manager.fsm.heldState<S>();
    }
    // Ticks until the manager reports `complete`; the ticks taken, or -1.
    int playOut(DeliveryManager& manager, int limit = 2000) {
        int completes = 0;
        Connection counting = manager.complete.connect([&](DeliveryManager&) { ++completes; });
        return tickUntil([&] { return completes > 0; }, limit);
    }

    void press(int side) {
        if (&shots == &recorder) recorder.press(side);
        else keys.dispatch(KeyboardInput{side == Strokes::SHOT_LEFT ? KeyCode::Left : KeyCode::Right});
    }

    std::vector<std::string> heard() const { return sounds.playingClasses(); }
    int heardCount(const std::string& sound) const {
        auto h = heard();
        return static_cast<int>(std::count(h.begin(), h.end(), sound));
    }
    int shown(const std::string& call) const {
        return static_cast<int>(std::count(display.calls.begin(), display.calls.end(), call));
    }
};
