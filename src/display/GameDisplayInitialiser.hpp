#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/SoundManager.hpp"
#include "platform/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

class BitmapUploader;
class GameDisplay;
class MovieClip;
class ScreenSize;

// Builds the game display's parts from the art: three at once, then the rest
// one step per frame event (23 steps), pre-rendering the stadium, the machine
// and the batsman at the screen's scale, then `complete` on the frame after
// the last step. It stores the parts in the display and attaches nothing to
// the visible scene. The frame event reaches it whether or not the display
// is on the stage.
class GameDisplayInitialiser {
public:
    static constexpr double BATSMAN_STROKE_FRAME_RATE = 48;
    static constexpr double BATSMAN_POSE_FRAME_RATE = 24;
    static constexpr double FRAME_RATE = 30;

    struct Step {
        const char* name;
        void (GameDisplayInitialiser::*run)();
    };

    GameDisplayInitialiser();
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // The display, the tick, the sound manager and the uploader outlive the
    // build. The pictures go to the uploader as they are made, behind the
    // splash, so that no frame in play uploads them.
    void initialise(GameDisplay& display, Signal<double>& tick, SoundManager& soundManager, BitmapUploader& uploader);
    // Every step has run: dispatched once, on the frame after the last step.
    Signal<> complete;

    // The steps still to run, first first.
    const std::deque<Step>& toProcess() const { return toProcess_; }
    // One step, or the completion when none is left; on every frame event.
    void processNext();

private:
    void beginInitialise();
    void createBackground();
    void createPitchLines();
    void createRunwayLights();
    void createTVs();
    void createVectorParts();
    void createLives();
    void createTiers();
    void createScoreboard();
    void createCrowdEffects();
    void createDedivivize();
    void createDedivivizeMeter();
    void createBatsman(const std::string& name, double frameRate);
    void createBatsmanHeadBlow() { createBatsman("HeadBlow", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanCut0() { createBatsman("Cut0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanGlance0() { createBatsman("Glance0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanHook0() { createBatsman("Hook0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanOffdrive0() { createBatsman("Offdrive0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanPull0() { createBatsman("Pull0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanSwab0() { createBatsman("Swab0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanSweep0() { createBatsman("Sweep0", BATSMAN_STROKE_FRAME_RATE); }
    void createBatsmanStance() { createBatsman("Stance", BATSMAN_POSE_FRAME_RATE); }
    void createBatsmanWave() { createBatsman("Wave", BATSMAN_POSE_FRAME_RATE); }
    void createBatsmanCelebrate() { createBatsman("Celebrate", BATSMAN_POSE_FRAME_RATE); }
    void createBatsmanSad() { createBatsman("Sad", BATSMAN_POSE_FRAME_RATE); }
    void createStumps();
    void createLighting();
    void createPraco();
    void endInitialise();

    // A child of the layout, read for its place and scale.
    const DisplayObject& layoutChild(const std::string& name) const;

    GameDisplay* display = nullptr;
    Signal<double>* tick = nullptr;
    SoundManager* soundManager = nullptr;
    BitmapUploader* uploader = nullptr;
    const ScreenSize* screen = nullptr;
    double scale = 1;
    std::unique_ptr<DisplayObject> layout;
    std::deque<Step> toProcess_;
    Connection frame_;
};
