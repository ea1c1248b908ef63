#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ClipAndFrameRate.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

// One stadium television: a still picture or the live Dedivivize as its
// background, the last ball's result over it, and the glass breaking on top.
// Every clip stays stopped; the screen moves them by its own clocks on the
// tick it is given. The score layer and the face animations share one clock
// and one frame count.
class TVAnimator : public Sprite {
public:
    // The screen's editor symbols, which are all that tells the two screens apart.
    struct Symbols {
        std::string redNumbers, goldNumbers, statics, dedivivizePlain, dedivivizeBlack, smashOverlay;
        bool mirrorSmash = false;
    };

    static constexpr double FRAME_RATE = 30;
    // A timed still result stays this long.
    static constexpr double STATIC_TIMED_SECONDS = 1;

    TVAnimator(Signal<double>& tick, const Symbols& symbols);
    ~TVAnimator() override;

    void showScore(std::int32_t score, bool golden);
    void showScoreStatic(std::int32_t score, bool golden);
    void showScoreStaticTimed(std::int32_t score, bool golden);
    void removeScore();
    void showNothing();
    void showStatic(const std::string& image);
    void showDedivivize();
    void setDedivivizeExpression(const std::string& label);
    void setDedivivizeSpeed(std::int32_t speed);
    void gotoBlackout();
    void restoreFromBlackout();
    void bowloZoomIn();
    void bowloZoomOut();
    void bowloCloseEye();
    void bowloOpenEye();
    void smashTv();

    // A score animation, a timed hold or a face animation has ended.
    Signal<> animationComplete;

protected:
    // What the background layer shows: `statics` or the face in use; none at first.
    ClipAndFrameRate* background = nullptr;
    std::uint32_t totalFrames = 0;
    double animationTime = 0;
    // The numbers set on the numbers layer, none while it is empty.
    ClipAndFrameRate* animation = nullptr;
    std::uint32_t smashTotalFrames = 0;
    double smashTime = 0;
    Signal<double>& tick;
    std::string expression;
    std::int32_t bowloSpeed = 0;

    // The six entries. A Dedivivize entry's clip is its symbol's `face`, its
    // container the symbol itself.
    ClipAndFrameRate smashOverlay;
    ClipAndFrameRate redNumbers;
    ClipAndFrameRate goldNumbers;
    ClipAndFrameRate statics;
    ClipAndFrameRate dedivivizePlain;
    ClipAndFrameRate dedivivizeBlack;
    // The face in use: plain, or black in the blackout.
    ClipAndFrameRate* dedivivize = nullptr;

private:
    // Each face animation steps one clip and ends by a rule of its own.
    enum class FaceAnimation { ZOOM_IN, ZOOM_OUT, CLOSE_EYE, OPEN_EYE };

    // The symbols, owned here; the entries point into them.
    struct Art {
        std::unique_ptr<MovieClip> smash, red, gold, stills, plainTv, blackTv;
    };
    static Art makeArt(const Symbols& symbols);
    explicit TVAnimator(Signal<double>& tick, Art art);

    static MovieClip& outerOf(const ClipAndFrameRate& entry);
    MovieClip& scoreHolderOf(const ClipAndFrameRate& numbers) const;
    DisplayObject& eyeColourOf(const ClipAndFrameRate& face) const;

    void selectBackground(ClipAndFrameRate& entry, const std::string& label);
    void selectAnimation(ClipAndFrameRate& numbers);
    void startScore(std::int32_t score, bool golden);
    void endScoreDisplay();
    void takeNumbersOff();
    void switchFace(ClipAndFrameRate& to);
    void startFaceAnimation(FaceAnimation kind, const std::string& label);

    void updateScore(double seconds);
    void updateTimedHold(double seconds);
    void updateFace(double seconds);
    void updateSmash(double seconds);

    Art art_;
    MovieClip* redHolder_ = nullptr;
    MovieClip* goldHolder_ = nullptr;
    DisplayObject* plainEye_ = nullptr;
    DisplayObject* blackEye_ = nullptr;
    FaceAnimation faceAnimation_ = FaceAnimation::ZOOM_IN;

    Connection scoreStep_, holdStep_, faceStep_, smashStep_;
};

// The right-hand television.
class TVAnimatorRight : public TVAnimator {
public:
    explicit TVAnimatorRight(Signal<double>& tick);
};

// The left-hand television: its smash is the right one's, mirrored.
class TVAnimatorLeft : public TVAnimator {
public:
    explicit TVAnimatorLeft(Signal<double>& tick);
};
