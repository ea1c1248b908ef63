/*
 * Opens the window and renderer through SDL and turns SDL's event queue into signals, frame by
 * frame. Control passes from run to step to handleEvent, and from there to the listeners through
 * guarded, which counts the dispatches under way so that deferred objects are destroyed only when
 * the count is back at zero. The flag exiting_ ends it all: beginExit sets it, step then returns
 * false and run stops. Construction has a fixed order, with storage, clock and renderer choice
 * before the video system and the frame source last.
 */
#include "platform/app/Runtime.hpp"
#include "platform/app/SystemClock.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/extensions/ExtensionContexts.hpp"

#include "platform/app/Error.hpp"
#include "platform/app/KeyMapping.hpp"
#include "platform/app/RendererChoice.hpp"
#include "platform/app/StorageFolder.hpp"
#include "platform/render/raster/RasterChoice.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {
// The same mask starts and quits the subsystems, because SDL counts references for each one and
// the two calls must balance.
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
constexpr Runtime::Size FALLBACK_SIZE{1280, 720};
constexpr double FALLBACK_DPI = 96;
constexpr int FALLBACK_REFRESH_RATE = 60;
constexpr int MAX_FRAME_RATE = 60;

// An exception_ptr can only be looked into by throwing it again. A null pointer, or an exception
// not derived from std::exception, ends as "unknown error".
std::string describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// Works before and after the video system starts: the environment is asked first, and the running
// driver only once SDL has one. With neither an X11 nor a Wayland display named, the process
// counts as headless too.
bool isHeadless() {
    auto dummy = [](const char* driver) {
        return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    };
    if (dummy(std::getenv("SDL_VIDEODRIVER"))) return true;
    if (SDL_WasInit(SDL_INIT_VIDEO) && dummy(SDL_GetCurrentVideoDriver())) return true;
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

// A constructor that throws never gets its destructor run, so each failure after the video system
// has started must undo the SDL steps taken so far by hand.
Runtime::Runtime(Options options) {
    // First: a folder that cannot be used stops the runtime before it opens anything.
    if (!options.application.empty())
        storageDirectory_ = storageDirectoryFor(options.organisation, options.application);
    if (options.clock) {
        clock_ = options.clock;
    } else {
        ownClock_ = std::make_unique<SystemClock>();
        clock_ = ownClock_.get();
    }

    // Who covers the drawings' fills and lines, read once as the game starts.
    RasterChoice::ofProcess();
    // Before the video system starts, which the renderer's choice needs.
    const RendererChoice::Kind rendererKind = RendererChoice::pick(isHeadless());
    // A windowed game should not switch off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        throw Error(std::string("Could not start the video system: ") + SDL_GetError());
    }

    SDL_Rect usable{0, 0, 0, 0};
    // On failure the zero size makes pickWindowSize return its fallback.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    Size size = pickWindowSize(usable.w, usable.h);
    // Both sides must be given; a width without a height is ignored.
    if (options.width > 0 && options.height > 0) size = {options.width, options.height};

    Uint32 windowFlags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, windowFlags);
    if (!window_) {
        // Copied before the cleanup, whose own SDL calls could replace the error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw Error("Could not open the window: " + reason);
    }
    // The window's actual size is read back, as the window system may not grant the one asked for;
    // stage size and finger positions rest on it.
    SDL_GetWindowSize(window_, &width_, &height_);

    renderer_ = RendererChoice::create(window_, rendererKind, options.vsync);
    if (!renderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SUBSYSTEMS);
        throw Error("Could not create a renderer: " + reason);
    }

    // SDL answers a negative index on failure; the first display then stands in.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0) {
        if (hdpi > 0) {
            dpi_ = hdpi;
        } else if (ddpi > 0) {
            dpi_ = ddpi;
        }
    }
    // Written as a negation so that a NaN falls back as well as zero or less.
    if (!(dpi_ > 0)) dpi_ = FALLBACK_DPI;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    } else {
        refreshRate_ = FALLBACK_REFRESH_RATE;
    }

    // Keys come as key events; no text input or input-method window.
    SDL_StopTextInput();
    frameSource_ = std::make_unique<FrameSource>(*clock_);
}

Runtime::~Runtime() {
    // What was left to destroy may still be listening to the frame source.
    deferred_.destroyPending();
    frameSource_.reset();
    // Cursor, renderer and window belong to the video system, so they go before it quits, and the
    // renderer before the window it draws to.
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Events still queued were meant for this runtime: the next one starts clean.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

Runtime::Size Runtime::pickWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return FALLBACK_SIZE;
    // Leave a margin of a tenth of the desktop for the window's frame and the panels.
    const int w = usableWidth * 9 / 10;
    const int h = usableHeight * 9 / 10;
    // Counts whole 16:9 blocks that fit both ways. A usable area of 1920x1040 leaves 1728x936, so
    // min(108, 104) = 104 blocks and a window of 1664x936. An area too small for one block gets
    // the fallback size.
    int units = std::min(w / 16, h / 9);
    if (units < 1) return FALLBACK_SIZE;
    return {units * 16, units * 9};
}

void Runtime::setQuality(const std::string& quality) {
    std::string q = quality;
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // would be undefined behaviour.
    std::transform(q.begin(), q.end(), q.begin(), [](unsigned char c) { return std::tolower(c); });
    if (q == "low" || q == "medium" || q == "high" || q == "best") quality_ = q;
}

std::filesystem::path Runtime::storageDirectoryFor(const std::string& organisation, const std::string& application) {
    std::filesystem::path folder = StorageFolder::locate(organisation, application);
    StorageFolder::prepare(folder);
    return folder;
}

void Runtime::showErrorMessage(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << std::endl;
    if (isHeadless()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

template <typename... Args, typename... Values>
void Runtime::guardedDispatch(Signal<Args...>& signal, Values&&... values) {
    guarded([&] { signal.dispatch(std::forward<Values>(values)...); });
}

template <typename F>
void Runtime::guarded(F&& work) {
    // The count goes down only after the error has been reported, so objects that an uncaughtError
    // handler gives up also outlive that handler.
    ++dispatching_;
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    --dispatching_;
    endOfDispatch();
}

void Runtime::endOfDispatch() {
    // Inside a nested dispatch the count is still above zero, so destruction waits for the
    // outermost one, whose listener may belong to a deferred object.
    if (dispatching_ == 0) deferred_.destroyPending();
}

void Runtime::reportUncaught(std::exception_ptr error) {
    if (uncaughtError.numListeners() == 0) {
        std::cerr << "Loftwhack: uncaught error: " << describe(error) << std::endl;
        return;
    }
    try {
        // Dispatched directly rather than through guardedDispatch: a handler that throws would
        // otherwise be reported to itself again without end.
        uncaughtError.dispatch(error);
    } catch (...) {
        std::cerr << "Loftwhack: uncaught error: " << describe(error)
                  << "; its handler failed too: " << describe(std::current_exception()) << std::endl;
    }
}

bool Runtime::step() {
    if (exiting_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
        // Leaves at once, so events still queued are not delivered and this frame has neither
        // enterFrame nor render.
        if (exiting_) return false;
    }
    // Sounds that ended on the audio thread are reported here, on the game's;
    // native status events too, never inside a call into the extension.
    guarded([] { AudioDevice::pump(); });
    guarded([] { ExtensionContexts::deliverStatusEvents(); });
    guardedDispatch(frameSource_->enterFrame);
    if (render.numListeners() == 0) {
        // Nothing draws yet: keep the window clean.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    } else {
        guardedDispatch(render);
    }
    endOfDispatch();
    return !exiting_;
}

void Runtime::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // At most 60 frames a second, whatever the display's rate.
    const double periodMs = 1000.0 / std::clamp(refreshRate_, 1, MAX_FRAME_RATE);
    const auto nowMs = [&] { return SDL_GetPerformanceCounter() * 1000.0 / frequency; };
    double due = nowMs();
    while (!exiting_) {
        if (!step()) break;
        // Each frame is due a period after the last, so the rate does not
        // creep above the period by whole-millisecond waits. With vsync the
        // present has mostly waited already; a frame that ran late starts
        // the count again.
        due += periodMs;
        const double now = nowMs();
        if (now > due) {
            due = now;
            continue;
        }
        // Rounds up because SDL_Delay takes whole milliseconds. With a frame due at 16.67 and
        // finished at 5, the wait is 12 and ends near 17, yet the next due time is still 33.33.
        SDL_Delay(static_cast<Uint32>(std::ceil(due - now)));
    }
}

// Goes through the event queue, so a listener that calls it normally returns before exiting is
// dispatched. If SDL does not accept the event, the exit begins right here, nested in the caller.
void Runtime::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    if (SDL_PushEvent(&event) != 1) beginExit();
}

void Runtime::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    // Made once and kept until the destructor frees it. If SDL cannot make it, the pointer stays
    // null, the shown cursor is left alone and the next change to Hand tries again.
    if (cursor == Cursor::Hand && !handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* shown = cursor == Cursor::Hand ? handCursor_ : SDL_GetDefaultCursor();
    if (shown) SDL_SetCursor(shown);
}

void Runtime::setActive(bool active) {
    // Minimising can bring both a minimised and a focus-lost event; comparing with the current
    // state makes one signal of them. The state changes before the dispatch, so listeners already
    // see the new isActive.
    if (active == active_) return;
    active_ = active;
    guardedDispatch(active ? activate : deactivate);
}

void Runtime::beginExit() {
    if (exiting_) return;
    // Set before the dispatch, so a listener that causes another exit request cannot have exiting
    // dispatched twice.
    exiting_ = true;
    guardedDispatch(exiting);
}

void Runtime::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            beginExit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    beginExit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            guardedDispatch(keyDown, KeyboardInput{keyCodeFromSdl(event.key.keysym.sym)});
            break;
        case SDL_KEYUP:
            guardedDispatch(keyUp, KeyboardInput{keyCodeFromSdl(event.key.keysym.sym)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            guardedDispatch(event.type == SDL_MOUSEBUTTONDOWN ? pointerDown : pointerUp,
                            PointerInput{double(event.button.x), double(event.button.y), false});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            guardedDispatch(pointerMove, PointerInput{double(event.motion.x), double(event.motion.y), false});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped ("natural") wheel reports its sign reversed, so it is turned back here. A
            // purely sideways turn has no vertical part and is dropped below.
            const double away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                  : event.wheel.preciseY;
            if (away != 0) guardedDispatch(wheel, WheelInput{double(event.wheel.mouseX), double(event.wheel.mouseY), away});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touches that SDL makes from the mouse are the mouse's own events again.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const long long finger = event.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window: 0.5 across a 1280-pixel
            // window is x = 640.
            const PointerInput at{event.tfinger.x * width_, event.tfinger.y * height_, true};
            if (event.type == SDL_FINGERDOWN) {
                // A second finger is ignored while the first is down, and its later moves and lift
                // fail the id comparison below, so listeners see one pointer with paired downs and
                // ups.
                if (fingerDown_) break;
                fingerDown_ = true;
                primaryFinger_ = finger;
                guardedDispatch(pointerDown, at);
            } else if (fingerDown_ && finger == primaryFinger_) {
                if (event.type == SDL_FINGERUP) {
                    // Cleared before the dispatch, so the pointer is already free for a new finger
                    // even if a listener throws.
                    fingerDown_ = false;
                    guardedDispatch(pointerUp, at);
                } else {
                    guardedDispatch(pointerMove, at);
                }
            }
            break;
        }
        default:
            break;
    }
}
