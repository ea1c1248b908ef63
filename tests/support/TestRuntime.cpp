/*
 * Drives a Runtime from a test by moving the fake clock, running scheduled actions and stepping
 * once per frame. The input methods each fill in an SDL event, address it to the runtime's own
 * window and push it onto SDL's queue, where it waits for a later step. Actions run before the
 * step of their frame, so input they push is already queued when that step begins.
 */
#include "support/TestRuntime.hpp"

#include "config/AppConfig.hpp"
#include "platform/app/KeyMapping.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
Runtime::Options testOptions(Clock& clock, int width, int height) {
    Runtime::Options options;
    // The runtime is handed the address of the test's clock, so the clock has to outlive it.
    options.clock = &clock;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    options.title = AppConfig::application;
    options.organisation = AppConfig::organisation;
    options.application = AppConfig::application;
    return options;
}

void push(SDL_Event& event) {
    // SDL returns 1 only when the event was queued; 0 means a filter dropped it and a negative
    // number is an error. Throwing stops a test from going on without its input.
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(std::string("SDL_PushEvent failed: ") + SDL_GetError());
}
}  // namespace

// The clock is declared before the runtime in the class, so it is already constructed when its
// address is taken here, and it is destroyed after the runtime.
TestRuntime::TestRuntime(int width, int height) : runtime(testOptions(clock, width, height)) {}

bool TestRuntime::frame(std::int64_t ms) {
    clock.advance(ms);
    runDue();
    return runtime.step();
}

void TestRuntime::frames(int count, std::int64_t ms) {
    for (int i = 0; i < count; ++i) frame(ms);
}

// The clock moves in whole frames and may pass the target: from 0 with a target of 40 and 16 ms
// frames, it stops at 48. An exiting runtime ends the loop early.
void TestRuntime::runUntil(std::int64_t timeMs, std::int64_t ms) {
    do {
        frame(ms);
    } while (now() < timeMs && !runtime.isExiting());
}

void TestRuntime::at(std::int64_t timeMs, std::function<void()> action) {
    scheduled_.push_back({timeMs, std::move(action)});
}

void TestRuntime::runDue() {
    // An action may schedule more; those due already run in this frame too.
    for (;;) {
        // The earliest action goes first whatever the order of scheduling; among equal times
        // min_element picks the first in the list, so those run in the order they were added.
        auto due = std::min_element(scheduled_.begin(), scheduled_.end(),
                                    [](const Scheduled& a, const Scheduled& b) { return a.time < b.time; });
        if (due == scheduled_.end() || due->time > now()) return;
        // The action is taken out of the list before it is called, because it may schedule
        // another, and growing the vector would invalidate the iterator. It also cannot run twice.
        auto action = std::move(due->action);
        scheduled_.erase(due);
        action();
    }
}

void TestRuntime::keyDown(KeyCode key, bool repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.windowID = SDL_GetWindowID(runtime.window());
    event.key.keysym.sym = sdlKeyFromKeyCode(key);
    // The scancode is looked up from the key symbol under the current keyboard layout, so both
    // fields describe the same key.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    push(event);
}

void TestRuntime::keyUp(KeyCode key) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.windowID = SDL_GetWindowID(runtime.window());
    event.key.keysym.sym = sdlKeyFromKeyCode(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    push(event);
}

namespace {
// The device id in `which` is what sets a real mouse press (0) apart from one SDL derives from a
// touch (SDL_TOUCH_MOUSEID).
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which, Uint32 windowID) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = windowID;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}
}  // namespace

void TestRuntime::mouseDown(int x, int y) {
    SDL_Event event = mouseButton(SDL_MOUSEBUTTONDOWN, x, y, 0, SDL_GetWindowID(runtime.window()));
    push(event);
}

void TestRuntime::mouseUp(int x, int y) {
    SDL_Event event = mouseButton(SDL_MOUSEBUTTONUP, x, y, 0, SDL_GetWindowID(runtime.window()));
    push(event);
}

void TestRuntime::touchMouseDown(int x, int y) {
    SDL_Event event = mouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_TOUCH_MOUSEID, SDL_GetWindowID(runtime.window()));
    push(event);
}

void TestRuntime::mouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(runtime.window());
    event.motion.x = x;
    event.motion.y = y;
    push(event);
}

void TestRuntime::wheel(int x, int y, float notches, bool flipped) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(runtime.window());
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    // A flipped wheel reports the opposite sign together with the direction flag, so one notch
    // away from the player is sent as -1.
    event.wheel.preciseY = flipped ? -notches : notches;
    // The whole-number field drops the fraction: half a notch gives 0 here and survives only in
    // preciseY.
    event.wheel.y = static_cast<Sint32>(event.wheel.preciseY);
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    push(event);
}

void TestRuntime::fingerEvent(unsigned type, double x, double y, long long finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window.
    event.tfinger.x = static_cast<float>(x / runtime.stageWidth());
    // On a stage 720 high, a y of 180 is sent as 0.25.
    event.tfinger.y = static_cast<float>(y / runtime.stageHeight());
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(runtime.window());
    push(event);
}

void TestRuntime::touchDown(double x, double y, long long finger) { fingerEvent(SDL_FINGERDOWN, x, y, finger); }
void TestRuntime::touchUp(double x, double y, long long finger) { fingerEvent(SDL_FINGERUP, x, y, finger); }
void TestRuntime::touchMove(double x, double y, long long finger) { fingerEvent(SDL_FINGERMOTION, x, y, finger); }

// Focus, minimise, restore and close share one SDL event type and differ only in this code.
void TestRuntime::windowEvent(unsigned char which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.windowID = SDL_GetWindowID(runtime.window());
    push(event);
}

void TestRuntime::focusLost() { windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }
void TestRuntime::focusGained() { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }
void TestRuntime::minimise() { windowEvent(SDL_WINDOWEVENT_MINIMIZED); }
void TestRuntime::restore() { windowEvent(SDL_WINDOWEVENT_RESTORED); }
void TestRuntime::closeWindow() { windowEvent(SDL_WINDOWEVENT_CLOSE); }
