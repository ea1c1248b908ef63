#pragma once

#include <string>

#include "engine/audio/SoundManager.hpp"
#include "engine/display/BitmapMultiAnimation.hpp"
#include "platform/events/Signal.hpp"

// The batsman: one of his pre-rendered animations at a time, played by time on
// the display's tick. On top of the named animations it gives each play a
// rate (so a stroke's bat meets the ball as it arrives), the swish of a bat
// swung at nothing, the signal that he has fallen on his wicket at the end of
// "HeadBlow", and a return to the stance pose one second after a stroke or
// "Stance" ends. "Wave", "Celebrate" and "Sad" hold their last frame.
class BatsmanAnimator : public BitmapMultiAnimation {
public:
    // Animation time at which the swish plays (9 frames at 48 a second).
    static constexpr double BAT_SOUND_TIME = 0.1875;
    // The slowest a stroke plays: a rate of zero or below would hold it for ever.
    static constexpr double MINIMUM_RATE = 0.1;
    // Tick seconds from the end of a stroke to the stance pose.
    static constexpr double WAIT_FOR_STANCE = 1;

    // The tick, the sound manager and the uploader outlive him.
    BatsmanAnimator(Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader);

    // The named animation, at time 0 and rate 1, with the hooks its end needs;
    // cancels a pending return to stance. Neither stops a play nor draws.
    BatsmanAnimator& selectAnimation(const std::string& name) override;
    // Seconds of animation per second of tick, until the next selection;
    // anything below MINIMUM_RATE (or not a number) plays at MINIMUM_RATE.
    void adjustRate(double rate);

    // Dispatched when "HeadBlow" ends, before the completion listeners added
    // after it was selected.
    Signal<> hitWicket;
    double rateAdjustment = 1;
    // While set, the swish plays once when the animation reaches BAT_SOUND_TIME.
    bool playBatSound = false;
    const double batSoundTime = BAT_SOUND_TIME;

protected:
    void update(double seconds) override;

private:
    void onHeadBlowEnd();
    void onStrokeEnd();
    void waitForStance(double seconds);

    SoundManager& soundManager;
    double waitForStanceTime = 0;
    bool disableWaitForStance = false;
    Connection headBlowHook;
    Connection returnToStanceHook;
    Connection waiting;
};
