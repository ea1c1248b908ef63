#pragma once

#include "platform/events/Signal.hpp"
#include "platform/app/Clock.hpp"
#include "platform/app/DeferredDestruction.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/app/Input.hpp"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

// The application runtime on the desktop: the window and its renderer, the
// frame loop, input and lifecycle events, screen metrics and the storage
// directory. It knows nothing of the game.
//
// One frame (`step`): SDL's events are turned into the input and lifecycle
// signals, then `frameSource().enterFrame` is dispatched, then `render`.
// Every dispatch is guarded: an exception that escapes a listener goes to
// `uncaughtError` and the loop goes on. After every event it dispatches, and
// at the end of the frame, it destroys what `destroyLater` was given.
//
// Everything that listens to the runtime's signals, or is given its frame
// source, must not outlive the runtime.
class Runtime {
public:
    struct Options {
        // The clock behind the frame source; null means real time.
        Clock* clock = nullptr;
        // A window size of 0 picks one that fits the desktop.
        int width = 0;
        int height = 0;
        bool hidden = false;
        // Wait for the display's refresh when presenting.
        bool vsync = true;
        // The window's title, and the names the storage directory is kept
        // under (no storage directory without an application name).
        std::string title;
        std::string organisation;
        std::string application;
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Input, in stage pixels. Key repeat is not reported.
    Signal<const KeyboardInput&> keyDown;
    Signal<const KeyboardInput&> keyUp;
    Signal<const PointerInput&> pointerDown;
    Signal<const PointerInput&> pointerUp;
    Signal<const PointerInput&> pointerMove;
    Signal<const WheelInput&> wheel;

    // The system pointer's look over the window. A video driver without
    // pointers (headless) keeps the look asked for and shows none.
    void setCursor(Cursor cursor);
    Cursor cursor() const { return cursor_; }

    // Lifecycle: deactivate when the window loses focus or is minimised,
    // activate when it gets focus back or is restored, exiting when it is
    // closed (after which `run` returns).
    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;

    // Dispatched after the frame event; the display back end draws and presents.
    Signal<> render;

    // Every exception that escapes a listener of the runtime's signals.
    Signal<std::exception_ptr> uncaughtError;

    // One frame; false once the application is exiting.
    bool step();
    // Steps at the display's refresh rate until the window is closed.
    void run();
    // Destroys the object once the event or frame under way has been
    // dispatched (at once when none is: on the next event or frame end).
    template <typename T>
    void destroyLater(std::unique_ptr<T> object) {
        deferred_.destroyLater(std::move(object));
    }
    DeferredDestruction& deferredDestruction() { return deferred_; }

    // Asks the loop to end, as closing the window does.
    void quit();
    bool isExiting() const { return exiting_; }
    bool isActive() const { return active_; }

    FrameSource& frameSource() { return *frameSource_; }
    Clock& clock() { return *clock_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // The stage is the whole window, one unit per pixel.
    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The screen resolution as the game sees it: on the desktop the window
    // stands for the screen.
    int screenResolutionX() const { return width_; }
    int screenResolutionY() const { return height_; }
    double dpi() const { return dpi_; }
    // Refresh rate of the display in frames per second.
    int refreshRate() const { return refreshRate_; }

    // Drawing quality of the stage: "low", "medium", "high" or "best".
    const std::string& quality() const { return quality_; }
    // Takes any letter case; an unknown text leaves the quality as it was.
    void setQuality(const std::string& quality);

    // Where the application named in the options keeps its files (created
    // if missing); empty when the options name no application. A folder that
    // cannot be made or written fails the construction (Error).
    const std::filesystem::path& storageDirectory() const { return storageDirectory_; }
    // The XDG folder for an application's own files, created if missing.
    // Throws Error naming the folder and the reason when it cannot be made or
    // written (StorageFolder): there is no other place.
    static std::filesystem::path storageDirectoryFor(const std::string& organisation, const std::string& application);

    // Writes the message to stderr and shows it in a modal box, except when
    // running headless (then stderr alone).
    static void showErrorMessage(const std::string& title, const std::string& message);

    // A window size for a desktop whose usable area is the given size:
    // landscape 16:9, inside the area with a margin; 1280x720 when unknown.
    struct Size {
        int width;
        int height;
    };
    static Size pickWindowSize(int usableWidth, int usableHeight);

private:
    void handleEvent(const SDL_Event& event);
    void setActive(bool active);
    void beginExit();
    void reportUncaught(std::exception_ptr error);
    template <typename... Args, typename... Values>
    void guardedDispatch(Signal<Args...>& signal, Values&&... values);
    // Runs `work`; whatever escapes it goes to `uncaughtError`.
    template <typename F>
    void guarded(F&& work);

    // Destroys what was deferred once no dispatch of the runtime runs.
    void endOfDispatch();

    std::unique_ptr<Clock> ownClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<FrameSource> frameSource_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double dpi_ = 96;
    int refreshRate_ = 60;
    std::string quality_ = "high";
    std::filesystem::path storageDirectory_;
    bool active_ = true;
    bool exiting_ = false;
    // Dispatches of the runtime under way (a quit inside a listener nests one).
    int dispatching_ = 0;
    DeferredDestruction deferred_;
    // The finger that acts as the pointer; others are ignored until it lifts.
    long long primaryFinger_ = 0;
    bool fingerDown_ = false;
    Cursor cursor_ = Cursor::Arrow;
    // The system's hand, made when first asked for.
    SDL_Cursor* handCursor_ = nullptr;
};
