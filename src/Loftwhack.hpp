#pragma once

#include "GameCentreSignIn.hpp"
#include "config/ScreenSize.hpp"
#include "data/StoreManager.hpp"
#include "nativeExtensions/gameCenter/GameCenter.hpp"
#include "platform/links/Links.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class AnalyticsLogger;
class BitmapUploader;
class DesktopMouse;
class Game;
class Random;
class Runtime;
class SoundChannel;
class Stage;

// The application's entry object and the root of everything drawn. It makes
// the game, runs the start-up a step a frame (the stores, then the game's
// build, then its start), passes the application's activation and
// deactivation on, and reports every error nothing else caught.
// The runtime, the stage, the logger, the random source and the uploader
// outlive it.
class Loftwhack : public DisplayObjectContainer {
public:
    // `uploader` takes the pictures built behind the splash (the renderer's
    // textures; with no renderer, one that takes nothing). `platform` is the
    // build's (tests give others).
    Loftwhack(Runtime& runtime, Stage& stage, AnalyticsLogger& analytics, Random& random, BitmapUploader& uploader,
              std::string platform = AppConfig::platform);
    ~Loftwhack() override;

    // The screen's figures: fitted before the game is made and again on the
    // first frame; everything placed on the screen reads them from here.
    ScreenSize screenSize;
    // The system's links, for the screens that open them.
    Links links;
    std::unique_ptr<Game> game;
    std::unique_ptr<StoreManager> storeManager;

    // Touch input builds the touch shot control; the desktop plays from the
    // keyboard.
    static constexpr bool isMobile = AppConfig::touchControls;

    // The screen, not the window: on the desktop the window stands for it.
    int stageWidth() const;
    int stageHeight() const;

    // Non-zero once start-up has failed and the application must end.
    int exitStatus() const { return exitStatus_; }

    void uncaughtErrorHandler(std::exception_ptr error);
    // The id and text an escaping error is reported with.
    struct Report {
        std::string id;
        std::string text;
    };
    static Report describeError(std::exception_ptr error, const std::string& stateName);
    // "states.game::InitOver": where the current state's class lives, and its
    // name; "null" before there is one.
    std::string currentStateName() const;

    // The game-centre sign-in of this build, made on the second frame.
    std::unique_ptr<GameCentreSignIn<GameCenter>> gameCentre;

private:
    void showSplash();
    void initDataStore();
    void initGame();
    void initGameComplete();
    void startGame();
    void reactivate();
    void deactivate();
    void exiting();
    void playDummySound();

    Runtime& runtime_;
    Stage& stage_;
    AnalyticsLogger& analytics_;
    Random& random_;
    BitmapUploader& uploader_;
    std::string platform_;
    int exitStatus_ = 0;
    std::vector<Connection> connections_;
    // The wheel and the pointer's look; after the game on the frame event,
    // so the look is taken from the frame's own display list.
    std::unique_ptr<DesktopMouse> mouse_;
    Connection startUpStep_, built_;
    // The silent sounds of activations still playing, with their frame counts.
    struct DummySound {
        std::shared_ptr<SoundChannel> channel;
        int frames = 0;
        Connection counting;
    };
    std::vector<std::unique_ptr<DummySound>> dummySounds_;
};
