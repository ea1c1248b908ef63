#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SoundManager.hpp"
#include "engine/display/BitmapAnimation.hpp"
#include "engine/display/BitmapMultiAnimation.hpp"
#include "engine/display/BitmapSprite.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/ColorTransform.hpp"

// The bowling machine: its seven pre-rendered pieces, the speed shown by
// colour, its expressions, the blink, the two bowling sequences ending in
// the release of the ball, and its look in the blackout.
class DedivivizeAnimator {
public:
    // The face's twelve animations: the eye's tint is baked into each.
    static inline const std::string ANIMATION_SLOW = "slow";
    static inline const std::string ANIMATION_MEDIUM = "medium";
    static inline const std::string ANIMATION_FAST = "fast";
    static inline const std::string ANIMATION_BLACK_SLOW = "blackslow";
    static inline const std::string ANIMATION_BLACK_MEDIUM = "blackmedium";
    static inline const std::string ANIMATION_BLACK_FAST = "blackfast";
    static inline const std::string ANIMATION_CLOSING_SLOW = "closingslow";
    static inline const std::string ANIMATION_CLOSING_MEDIUM = "closingmedium";
    static inline const std::string ANIMATION_CLOSING_FAST = "closingfast";
    static inline const std::string ANIMATION_OPENING_SLOW = "openingslow";
    static inline const std::string ANIMATION_OPENING_MEDIUM = "openingmedium";
    static inline const std::string ANIMATION_OPENING_FAST = "openingfast";

    // The meter starts this long after a full bowl begins; the short bowl's
    // runway lights this long after it begins.
    static constexpr double TIME_TO_METER = 0.3167;
    static constexpr double TIME_TO_PITCH_LIGHTS_SHORT = 0.417;

    DedivivizeAnimator(Signal<double>& tick, SoundManager& soundManager);
    DedivivizeAnimator(const DedivivizeAnimator&) = delete;
    DedivivizeAnimator& operator=(const DedivivizeAnimator&) = delete;

    // The pieces, set once by the display builder before `init`.
    std::unique_ptr<BitmapMultiAnimation> face;
    std::unique_ptr<BitmapSprite> dedivivize;
    std::unique_ptr<BitmapAnimation> meter;
    std::unique_ptr<BitmapAnimation> bulge;
    std::unique_ptr<BitmapAnimation> funnel;
    std::unique_ptr<BitmapSprite> pitchLines;
    std::unique_ptr<BitmapAnimation> runwayLights;

    // While false every speed is shown as the random speed.
    bool showBallSpeed = true;
    // The ball leaves the machine.
    Signal<> releaseBall;

    // Wires the release to the meter's end and the lights' removal to their
    // end, and hides the meter, bulge and funnel. Throws naming a piece the
    // builder left unset.
    void init();

    void setDedivivizeExpression(const std::string& label);
    void setDedivivizeSpeed(std::int32_t speed);
    void setDedivivizeSpeedClosed(std::int32_t speed);
    void closeEye();
    void openEye();
    void bowl(bool withBulge);
    void bowlShort(bool withBulge);
    void gotoBlackout();
    void restoreFromBlackout();

private:
    // What one speed code shows.
    struct SpeedLook {
        const std::string& lit;
        const std::string& black;
        const std::string& closing;
        const std::string& opening;
        const ColorTransform& meter;
        const ColorTransform& pitchLines;
    };
    static SpeedLook lookOf(std::int32_t speed);

    void storeSpeed(std::int32_t speed);
    void paintSpeed();
    void insertRunwayLights();
    void updateToShowMeter(double seconds);
    void updateToShowMeterNoBulge(double seconds);
    void updateToShowPitchLightsShort(double seconds);
    void startMeter(bool withBulge);
    void releaseBallNow();
    void removeRunwayLights();

    Signal<double>& tick;
    SoundManager& soundManager;
    std::string expression;
    std::int32_t speed = 0;
    bool blackout = false;
    double timeToSecondAnimation = 0;

    Connection meterStep_, meterNoBulgeStep_, pitchLightsStep_;
    Connection meterEnd_, runwayLightsEnd_;
};
