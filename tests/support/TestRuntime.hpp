#pragma once

#include "support/FakeClock.hpp"
#include "platform/app/Input.hpp"
#include "platform/app/Runtime.hpp"

#include <cstdint>
#include <functional>
#include <vector>

// The real runtime in a hidden window, driven by a fake clock: the test
// chooses the length of every frame. Input goes the real way, as SDL events
// pushed onto the queue; they are handled at the start of the next frame.
// Steps can also be scheduled at chosen times (`at`, `after`), so a whole game
// can be scripted frame by frame.
class TestRuntime {
public:
    explicit TestRuntime(int width = 1280, int height = 720);

    FakeClock clock;
    Runtime runtime;

    // Advances the clock by `ms`, runs what is scheduled up to then, then steps.
    bool frame(std::int64_t ms = 16);
    void frames(int count, std::int64_t ms = 16);
    // Frames of `ms` until the clock reaches `timeMs` (at least one frame).
    void runUntil(std::int64_t timeMs, std::int64_t ms = 16);
    std::int64_t now() const { return clock.milliseconds(); }

    // Runs `action` before the first frame whose time is at least `timeMs`.
    void at(std::int64_t timeMs, std::function<void()> action);
    void after(std::int64_t ms, std::function<void()> action) { at(now() + ms, std::move(action)); }

    // Keyboard.
    void keyDown(KeyCode key, bool repeat = false);
    void keyUp(KeyCode key);
    void press(KeyCode key) {
        keyDown(key);
        keyUp(key);
    }

    // Mouse (left button), in window pixels.
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    void click(int x, int y) {
        mouseDown(x, y);
        mouseUp(x, y);
    }
    // A turn of the wheel with the pointer at (x, y): notches away from the
    // player are positive; `flipped` reports them as a "natural" setting does.
    void wheel(int x, int y, float notches, bool flipped = false);
    // The mouse events SDL makes from a touch.
    void touchMouseDown(int x, int y);

    // Touch, in window pixels; `finger` tells fingers apart.
    void touchDown(double x, double y, long long finger = 1);
    void touchUp(double x, double y, long long finger = 1);
    void touchMove(double x, double y, long long finger = 1);

    // Window and application lifecycle.
    void focusLost();
    void focusGained();
    void minimise();
    void restore();
    void closeWindow();

private:
    void windowEvent(unsigned char which);
    void fingerEvent(unsigned type, double x, double y, long long finger);
    void runDue();

    struct Scheduled {
        std::int64_t time;
        std::function<void()> action;
    };
    std::vector<Scheduled> scheduled_;
};
