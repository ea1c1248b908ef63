#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

class AnimatedTiers;
class TextField;
class BatsmanAnimator;
class BitmapAnimation;
class BitmapSprite;
class ClipAnimation;
class DedivivizeAnimator;
class BitmapUploader;
class GameDisplayInitialiser;
class LivesLights;
class MovieClip;
class ScreenSize;
class SearchlightAnimator;
class SoundManager;
class Stadium;
class TVAnimatorLeft;
class TVAnimatorRight;

// The stadium scene, and the one front through which the game changes what
// the player sees and hears of it. Built over 23 frames by its initialiser;
// usable only after `initialisationComplete`. The scene takes no pointer
// input. The operations are virtual so tests can stand a recorder in for it.
class GameDisplay : public Sprite {
public:
    static constexpr double NO_TIME = std::numeric_limits<double>::quiet_NaN();

    // The display is placed and drawn by `screenSize`; the build runs a step on
    // each `enterFrame`. Both outlive the display.
    GameDisplay(const ScreenSize& screenSize, Signal<>& enterFrame);
    ~GameDisplay() override;
    GameDisplay(const GameDisplay&) = delete;
    GameDisplay& operator=(const GameDisplay&) = delete;

    // `tick` is the clamped tick; it and the sound manager outlive the display.
    // The pictures the build makes go to `uploader` (a renderer's textures),
    // which outlives the build.
    virtual void init(Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader);
    virtual void reset();
    Signal<> initialisationComplete;

    // Stadium
    virtual void alterStadiumState(const std::string& state);
    virtual void alterStadiumStateInstant(const std::string& state);
    virtual Signal<>& stadiumTransitionComplete();
    virtual bool stadiumTransitionRunning() const;

    // Dedivivize
    virtual void setDedivivizeSpeed(int speed);
    virtual void setDedivivizeSpeedClosed(int speed);
    virtual void setDedivivizeExpression(const std::string& label);
    virtual void closeDedivivizeEye();
    virtual void openDedivivizeEye();
    virtual void dedivivizeBowl(bool withBulge = true);
    virtual void dedivivizeBowlShort(bool withBulge = true);
    virtual Signal<>& dedivivizeReleaseBall();
    virtual Signal<>& dedivivizeAnimationComplete();
    virtual void showDedivivizeSpeedInfo();
    virtual void hideDedivivizeSpeedInfo();

    // Batsman
    virtual void showBatsmanStatic();
    virtual void showBatsmanAnimation(const std::string& animation, double rate, const std::string& label,
                                      bool playBatSound);
    virtual bool batsmanAnimationPlaying() const;
    virtual Signal<>& batsmanHitWicket();
    virtual Signal<>& batsmanAnimationComplete();

    // Stumps
    virtual void restoreStumps();
    virtual void removeStumps();
    virtual void bigStumps();
    virtual void breakStumps();
    virtual void breakStumpsFast();
    virtual void bigBreakCentre();
    virtual void bigBreakOff();

    // Scoreboard and lives
    virtual void showScore(int score, int over, int ball);
    virtual void showSixtySecsScore(std::uint32_t score, std::uint32_t seconds);
    virtual void showLives(int lives);

    // Televisions
    virtual void showTvImage(const std::string& image);
    virtual void showTvDedivivize();
    virtual void tvBowloZoomIn();
    virtual void tvBowloZoomOut();
    virtual void tvBowloCloseEye();
    virtual void tvBowloOpenEye();
    virtual Signal<>& tvAnimationComplete();
    virtual void displayShotResult(int result, bool golden = false);
    virtual void displayShotResultStatic(int result, bool golden = false);
    virtual void removeShotResult();
    virtual void smashTvRight();
    virtual void smashTvLeft();

    // Crowd tiers
    virtual void showTiersForSpeed(const std::string& text, int speed, double seconds = NO_TIME);
    virtual void showTiersStaticForSpeed(const std::string& text, int speed);
    virtual void showTiersText(const std::string& text, std::uint32_t textColour, std::uint32_t backgroundColour,
                               double seconds = NO_TIME);
    virtual void showTiersTextStatic(const std::string& text, std::uint32_t textColour,
                                     std::uint32_t backgroundColour);
    virtual void hideTiers();

    // Crowd effects
    virtual void showCameras();
    virtual void hideCameras();
    virtual void showSearchlights();
    virtual void hideSearchlights();
    virtual void showSearchlightsOnLives();
    virtual void hideSearchlightsOnLives();
    virtual Signal<>& searchlightsOnLivesComplete();

    // Rovivideda marker, at a point in delivery coordinates
    virtual void showPraco(double x, double y);
    virtual void removePraco();

    // The layers the balls are placed around: null until the build has made them.
    virtual DisplayObject* batsmanLayer() const;
    virtual DisplayObject* stumpsLayer() const;

    const ScreenSize& screenSize;
    // The runtime's frame event, which reaches the display on the stage or not.
    Signal<>& enterFrame;

    // The stadium's parts, made by the builder and kept for the life of the
    // application. The clips that clip animations play are kept beside them.
    std::unique_ptr<Stadium> stadium;
    std::unique_ptr<AnimatedTiers> tiers;
    std::unique_ptr<DisplayObject> scoreboard;
    std::unique_ptr<BitmapSprite> tvScreenLeft, tvScreenRight;
    std::unique_ptr<TVAnimatorLeft> tvImagesLeft;
    std::unique_ptr<TVAnimatorRight> tvImagesRight;
    std::unique_ptr<MovieClip> camerasClip, searchlightsLivesClip;
    std::unique_ptr<ClipAnimation> cameras;
    std::unique_ptr<SearchlightAnimator> searchlights;
    std::unique_ptr<ClipAnimation> searchlightsLives;
    std::unique_ptr<LivesLights> livesLights;
    std::unique_ptr<DedivivizeAnimator> dedivivize;
    std::unique_ptr<BitmapAnimation> praco;
    std::unique_ptr<BatsmanAnimator> batsman;
    std::unique_ptr<BitmapAnimation> stumps;
    // The scoreboard's two text fields, found when it is made.
    TextField* scoreText = nullptr;
    TextField* livesText = nullptr;

    // The builder while it works.
    GameDisplayInitialiser* builder() const { return builder_.get(); }

private:
    void onBuilt();
    template <typename Part>
    Part& built(const std::unique_ptr<Part>& part, const char* name) const;
    void playSound(const char* soundClass);

    SoundManager* soundManager_ = nullptr;
    std::unique_ptr<GameDisplayInitialiser> builder_;
    Connection builderComplete_;
    Connection pracoEnd_;
};
