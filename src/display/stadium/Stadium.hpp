#pragma once

#include <memory>
#include <string>

#include "display/stadium/StadiumBackgrounds.hpp"
#include "display/stadium/StadiumLighting.hpp"
#include "engine/audio/SoundManager.hpp"
#include "platform/events/Signal.hpp"

class BatsmanAnimator;
class BitmapAnimation;
class DedivivizeAnimator;
class TVAnimatorLeft;
class TVAnimatorRight;

// How the stadium is lit: one of five states ("bright", "spotlights",
// "blackout", "glare", "evileye"), each a background picture, a lighting
// picture over everything, and whether the blackout objects (batsman,
// stumps, machine, both televisions) are darkened. A state is shown at once,
// or reached by an animated change of 1-second fades, a 1-second wait and
// the spotlights switched off or on; every animated change ends with one
// `animationComplete`.
class Stadium {
public:
    Stadium(Signal<double>& tick, SoundManager& soundManager);
    ~Stadium();
    Stadium(const Stadium&) = delete;
    Stadium& operator=(const Stadium&) = delete;

    // The state at once: no sound, no signal; a change under way is abandoned.
    void setStateInstant(const std::string& state);
    // An animated change to the state, or a completion at once where none is needed.
    void setState(const std::string& state);

    // The two layers, set by the display builder.
    std::unique_ptr<StadiumBackgrounds> background;
    std::unique_ptr<StadiumLighting> lighting;
    // The blackout objects, set by the game display once it is built; not owned.
    BatsmanAnimator* batsman = nullptr;
    BitmapAnimation* stumps = nullptr;
    DedivivizeAnimator* dedivivize = nullptr;
    TVAnimatorLeft* tvImagesLeft = nullptr;
    TVAnimatorRight* tvImagesRight = nullptr;

    // The state shown (still the old one while a fade runs); empty before the first.
    const std::string& currentState() const { return currentState_; }
    const std::string& nextState() const { return nextState_; }
    const std::string& finalState() const { return finalState_; }
    double changeDelay = 0;
    // True while an animated change is under way.
    bool running = false;
    // Whether the blackout objects are darkened: kept apart from the states,
    // since a change can stop between darkening them and reaching "blackout".
    bool objectsDark() const { return objectsDark_; }
    Signal<> animationComplete;

    static constexpr double FADE_SECONDS = 1;
    static constexpr double WAIT_SECONDS = 1;

private:
    enum class HalfWay { NONE, DARKEN, LIGHTEN };

    void blackoutObjectsOn();
    void blackoutObjectsOff();
    void spotlightsOff();
    void spotlightsOn();
    void complete();
    void abandon();
    void fadeTo(const std::string& state);
    void atHalfWay();
    void transitionComplete();
    void waitForChange();
    void updateWait(double seconds);

    Signal<double>& tick;
    SoundManager& soundManager;
    std::string currentState_, nextState_, finalState_;
    bool objectsDark_ = false;
    HalfWay halfWay_ = HalfWay::NONE;
    Connection halfWayReaction_, endReaction_, waiting_;
};
