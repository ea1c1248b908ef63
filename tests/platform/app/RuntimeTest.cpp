/*
 * Drives a whole Runtime without a player: a test queues input through TestRuntime or
 * SDL_PushEvent, then calls frame() or run() and looks at what the listeners heard. Recorder
 * listens to the runtime's signals and keeps one common log, so the order between different
 * signals can be compared as well as their contents. Further tests let listeners throw, step the
 * fake clock, and check the window size, the quality setting, the storage folder and the error
 * message.
 */
#include "platform/app/Runtime.hpp"

#include "platform/app/Error.hpp"
#include "support/ScopedEnvironment.hpp"
#include "support/TestRuntime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes each signal it hears as a line in log and keeps the full input values in separate lists.
// Its listeners capture this, so a Recorder must not be moved, and the runtime must not send
// signals once it is gone. The tests declare it after the runtime and run no frames past its end.
struct Recorder {
    explicit Recorder(Runtime& runtime) {
        runtime.keyDown.add([this](const KeyboardInput& k) { log.push_back("keyDown " + key(k.keyCode)); keys.push_back(k); });
        runtime.keyUp.add([this](const KeyboardInput& k) { log.push_back("keyUp " + key(k.keyCode)); keys.push_back(k); });
        runtime.pointerDown.add([this](const PointerInput& p) { pointer("pointerDown", p); });
        runtime.pointerUp.add([this](const PointerInput& p) { pointer("pointerUp", p); });
        runtime.pointerMove.add([this](const PointerInput& p) { pointer("pointerMove", p); });
        runtime.wheel.add([this](const WheelInput& w) {
            log.push_back("wheel");
            wheels.push_back(w);
        });
        runtime.activate.add([this] { log.push_back("activate"); });
        runtime.deactivate.add([this] { log.push_back("deactivate"); });
        runtime.exiting.add([this] { log.push_back("exiting"); });
        runtime.frameSource().enterFrame.add([this] { log.push_back("enterFrame"); });
        runtime.render.add([this] { log.push_back("render"); });
        // Errors stay out of log, so a test that compares the log must check errors on its own.
        runtime.uncaughtError.add([this](std::exception_ptr e) { errors.push_back(e); });
    }
    static std::string key(KeyCode code) { return std::to_string(static_cast<int>(code)); }
    void pointer(const char* name, const PointerInput& p) {
        log.push_back(std::string(name) + (p.touch ? " touch" : " mouse"));
        pointers.push_back(p);
    }
    // Leaves out entries that equal a skipped one as a whole and keeps the rest in order. Skipping
    // "pointerDown" would therefore not remove "pointerDown touch".
    std::vector<std::string> without(const std::vector<std::string>& skip) const {
        std::vector<std::string> kept;
        for (auto& entry : log) {
            if (std::find(skip.begin(), skip.end(), entry) == skip.end()) kept.push_back(entry);
        }
        return kept;
    }
    // Drops the two entries that come with an ordinary frame, so a test can compare the input
    // without counting frames. Activation and exiting stay in.
    std::vector<std::string> inputs() const { return without({"enterFrame", "render"}); }

    std::vector<std::string> log;
    std::vector<KeyboardInput> keys;
    std::vector<PointerInput> pointers;
    std::vector<WheelInput> wheels;
    std::vector<std::exception_ptr> errors;
};

// An exception_ptr can be looked into only by throwing it again. Something that is not a
// std::exception gives "?", and the pointer must not be null.
std::string messageOf(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "?";
    }
}

using Log = std::vector<std::string>;

}  // namespace

// The key is queued before the first frame and is heard ahead of that frame's enterFrame. The
// second frame has no input and shows that the key is not delivered again.
TEST(RuntimeTest, OneFrameHandlesEventsThenFrameThenRender) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.keyDown(KeyCode::Space);
    t.frame();
    t.frame();
    EXPECT_EQ(r.log, (Log{"keyDown 32", "enterFrame", "render", "enterFrame", "render"}));
}

class KeyMappingTest : public ::testing::TestWithParam<KeyCode> {};

TEST_P(KeyMappingTest, KeyArrivesWithItsCodeOnDownAndUp) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.keyDown(GetParam());
    t.keyUp(GetParam());
    t.frame();
    ASSERT_EQ(r.keys.size(), 2u);
    EXPECT_EQ(r.keys[0].keyCode, GetParam());
    EXPECT_EQ(r.keys[1].keyCode, GetParam());
    EXPECT_EQ(r.inputs(), (Log{"keyDown " + Recorder::key(GetParam()), "keyUp " + Recorder::key(GetParam())}));
}

// The digit keys are covered by one from the middle, reached by counting 7 on from Digit0. This
// relies on the digits having consecutive codes.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMappingTest,
                         ::testing::Values(KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down,
                                           KeyCode::Escape, KeyCode::Space, KeyCode::Return, KeyCode::A,
                                           KeyCode::Z, static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + 7)),
                         [](const ::testing::TestParamInfo<KeyCode>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so the name is built from the key's number.
                             return "Code" + std::to_string(static_cast<int>(info.param));
                         });

TEST(RuntimeTest, SecondKeysOfAKindMapToTheSameCode) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode expected;
    };
    // A key without a mapping, such as F5, still arrives, but as Unknown. The events are pushed
    // straight into SDL because these cases start from SDL's own key codes.
    for (Case c : {Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_KP_ENTER, KeyCode::Return},
                   Case{SDLK_RSHIFT, KeyCode::Shift}, Case{SDLK_F5, KeyCode::Unknown}}) {
        TestRuntime t;
        Recorder r(t.runtime);
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.sdl;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        t.frame();
        ASSERT_EQ(r.keys.size(), 1u) << c.sdl;
        EXPECT_EQ(r.keys[0].keyCode, c.expected) << c.sdl;
    }
}

// Repeats are dropped both in the frame of the press and in a later one while the key is still
// held. Of six events, the first press and the release remain.
TEST(RuntimeTest, KeyRepeatIsIgnored) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.keyDown(KeyCode::Left);
    t.keyDown(KeyCode::Left, true);
    t.keyDown(KeyCode::Left, true);
    t.frame();
    t.keyDown(KeyCode::Left, true);
    t.keyUp(KeyCode::Left);
    t.frame();
    EXPECT_EQ(r.inputs(), (Log{"keyDown 37", "keyUp 37"}));
}

// The three events wait in one frame's queue and still arrive singly and in order, each with its
// own place, so a move between press and release is not merged away.
TEST(RuntimeTest, MousePressMoveAndReleaseInWindowPixels) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.mouseDown(100, 50);
    t.mouseMove(120, 60);
    t.mouseUp(130, 70);
    t.frame();
    EXPECT_EQ(r.inputs(), (Log{"pointerDown mouse", "pointerMove mouse", "pointerUp mouse"}));
    ASSERT_EQ(r.pointers.size(), 3u);
    EXPECT_EQ(r.pointers[0].x, 100);
    EXPECT_EQ(r.pointers[0].y, 50);
    EXPECT_EQ(r.pointers[1].x, 120);
    EXPECT_EQ(r.pointers[1].y, 60);
    EXPECT_EQ(r.pointers[2].x, 130);
    EXPECT_EQ(r.pointers[2].y, 70);
}

TEST(RuntimeTest, TheWheelArrivesWithThePointersPlaceAndNotchesAwayFromThePlayer) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.wheel(300, 200, 1);
    t.wheel(310, 210, -2);
    // A "natural" setting reports the turn the other way round: it is put back.
    t.wheel(320, 220, 1, true);
    // A touchpad's part of a notch.
    t.wheel(330, 230, 0.25f);
    // A sideways turn, and a touch's copy, move nothing up or down.
    SDL_Event sideways{};
    // Only the sideways amounts are set here. The vertical ones stay zero from the initialiser, so
    // there is no turn to report.
    sideways.type = SDL_MOUSEWHEEL;
    sideways.wheel.x = 1;
    sideways.wheel.preciseX = 1;
    ASSERT_EQ(SDL_PushEvent(&sideways), 1);
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEWHEEL;
    // SDL marks mouse events that it makes from touches with this id. The event has a vertical
    // turn, so the mark is the one reason to drop it.
    fromTouch.wheel.which = SDL_TOUCH_MOUSEID;
    fromTouch.wheel.preciseY = 1;
    ASSERT_EQ(SDL_PushEvent(&fromTouch), 1);
    t.frame();
    ASSERT_EQ(r.inputs(), (Log{"wheel", "wheel", "wheel", "wheel"}));
    const double notches[] = {1, -2, 1, 0.25};
    for (std::size_t i = 0; i < 4; ++i) {
        // The four turns were sent 10 pixels apart, so number i is expected at 300 + 10i, 200 +
        // 10i; the third, for instance, at 320, 220.
        EXPECT_EQ(r.wheels[i].x, 300 + 10.0 * i);
        EXPECT_EQ(r.wheels[i].y, 200 + 10.0 * i);
        EXPECT_DOUBLE_EQ(r.wheels[i].notches, notches[i]);
    }
}

// cursor() gives back what was asked for, so it can be checked without a visible pointer. Asking
// twice for the same look and running a frame both leave it as it was.
TEST(RuntimeTest, ThePointersLookIsTheOneLastAskedForEvenWhereNoneShows) {
    TestRuntime t;
    EXPECT_EQ(t.runtime.cursor(), Cursor::Arrow);
    t.runtime.setCursor(Cursor::Hand);
    EXPECT_EQ(t.runtime.cursor(), Cursor::Hand);
    t.runtime.setCursor(Cursor::Hand);
    t.frame();
    EXPECT_EQ(t.runtime.cursor(), Cursor::Hand);
    t.runtime.setCursor(Cursor::Arrow);
    EXPECT_EQ(t.runtime.cursor(), Cursor::Arrow);
}

TEST(RuntimeTest, OnlyTheLeftMouseButtonPresses) {
    TestRuntime t;
    Recorder r(t.runtime);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 10;
    event.button.y = 10;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    t.frame();
    EXPECT_TRUE(r.inputs().empty());
}

// SDL gives finger places as fractions of the window, so 320 of 1280 and 180 of 720 both travel as
// 0.25. Scaling back may round, which is why the places are compared with a tolerance.
TEST(RuntimeTest, TouchIsConvertedToWindowPixelsAndItsMouseCopiesAreDropped) {
    TestRuntime t(1280, 720);
    Recorder r(t.runtime);
    // SDL reports a touch twice: as a finger and as a mouse event marked as coming from touch.
    t.touchDown(320, 180);
    t.touchMouseDown(320, 180);
    t.touchMove(640, 360);
    t.touchUp(960, 540);
    t.frame();
    EXPECT_EQ(r.inputs(), (Log{"pointerDown touch", "pointerMove touch", "pointerUp touch"}));
    ASSERT_EQ(r.pointers.size(), 3u);
    EXPECT_NEAR(r.pointers[0].x, 320, 1e-3);
    EXPECT_NEAR(r.pointers[0].y, 180, 1e-3);
    EXPECT_NEAR(r.pointers[1].x, 640, 1e-3);
    EXPECT_NEAR(r.pointers[1].y, 360, 1e-3);
    EXPECT_NEAR(r.pointers[2].x, 960, 1e-3);
    EXPECT_NEAR(r.pointers[2].y, 540, 1e-3);
}

// The opposite pairings of the test above: a mouse motion that stems from a touch, and a finger
// that stems from the mouse. Letting either through would report one gesture twice.
TEST(RuntimeTest, MotionFromTouchAndTouchFromTheMouseAreDropped) {
    TestRuntime t;
    Recorder r(t.runtime);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    t.frame();
    EXPECT_TRUE(r.inputs().empty());
}

// While finger 1 is down, the press, move and release of finger 2 are ignored. Once finger 1 is
// up, a new press of finger 2 becomes the pointer. The release at 100 shows that it was finger 1's
// and not the earlier one at 200.
TEST(RuntimeTest, OnlyTheFirstFingerDownActsAsThePointer) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.touchDown(100, 100, 1);
    t.touchDown(200, 200, 2);
    t.touchMove(210, 210, 2);
    t.touchUp(200, 200, 2);
    t.touchUp(100, 100, 1);
    t.touchDown(300, 300, 2);
    t.frame();
    EXPECT_EQ(r.inputs(), (Log{"pointerDown touch", "pointerUp touch", "pointerDown touch"}));
    ASSERT_EQ(r.pointers.size(), 3u);
    EXPECT_NEAR(r.pointers[1].x, 100, 1e-3);
    EXPECT_NEAR(r.pointers[2].x, 300, 1e-3);
}

// Losing focus and being minimised count as one change, as do restoring and gaining focus. The
// second half sends one event each way and crosses the pairs: minimising deactivates, and gaining
// focus activates again without a restore.
TEST(RuntimeTest, FocusAndMinimisingMapToOneDeactivateAndOneActivate) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.focusLost();
    t.minimise();
    t.frame();
    EXPECT_FALSE(t.runtime.isActive());
    t.restore();
    t.focusGained();
    t.frame();
    t.minimise();
    t.frame();
    t.focusGained();
    t.frame();
    EXPECT_EQ(r.inputs(), (Log{"deactivate", "activate", "deactivate", "activate"}));
    EXPECT_TRUE(t.runtime.isActive());
}

// The frame that handles the close returns false and sends neither enterFrame nor render, and the
// key queued behind the close is dropped. A later quit() and another frame must not send exiting a
// second time.
TEST(RuntimeTest, ClosingTheWindowExitsOnceAndStopsTheFrames) {
    TestRuntime t;
    Recorder r(t.runtime);
    t.frame();
    t.closeWindow();
    t.keyDown(KeyCode::Left);  // after the close: never handled
    EXPECT_FALSE(t.frame());
    t.runtime.quit();
    EXPECT_FALSE(t.frame());
    EXPECT_EQ(r.log, (Log{"enterFrame", "render", "exiting"}));
    EXPECT_TRUE(t.runtime.isExiting());
}

// The quit comes from inside the third enterFrame. run() must then return by itself without
// starting a fourth, and exiting is heard once.
TEST(RuntimeTest, QuitEndsTheLoopAfterTheCurrentFrame) {
    TestRuntime t;
    Recorder r(t.runtime);
    int frames = 0;
    t.runtime.frameSource().enterFrame.add([&] {
        if (++frames == 3) t.runtime.quit();
    });
    t.runtime.run();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(r.without({"enterFrame", "render"}), (Log{"exiting"}));
}

// The quit is already waiting when run() starts, so the loop ends before its first enterFrame or
// render.
TEST(RuntimeTest, RunReturnsWhenTheApplicationQuits) {
    TestRuntime t;
    Recorder r(t.runtime);
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    t.runtime.run();
    EXPECT_EQ(r.log, (Log{"exiting"}));
}

TEST(RuntimeTest, AnErrorInAFrameListenerIsReportedAndTheLoopGoesOn) {
    TestRuntime t;
    Recorder r(t.runtime);
    int calls = 0;
    t.runtime.frameSource().enterFrame.add([&] {
        if (++calls == 1) throw Error("frame failed", 1001);
    });
    t.frame();
    ASSERT_EQ(r.errors.size(), 1u);
    try {
        // Rethrowing as Error shows that the message and the number came through whole, not just
        // the text of a general exception.
        std::rethrow_exception(r.errors[0]);
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "frame failed");
        EXPECT_EQ(e.errorID, 1001);
    }
    t.frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(r.errors.size(), 1u);
    // The failed frame still rendered.
    EXPECT_EQ(r.without({"enterFrame"}), (Log{"render", "render"}));
}

// Each case gets a fresh runtime, a listener that throws once and the input that sets it off. The
// same checks follow for all: one error reported, two frames run, and the Space key queued behind
// the failure still heard.
TEST(RuntimeTest, AnErrorInAnyListenerIsReportedAndLaterEventsStillArrive) {
    struct Case {
        const char* name;
        std::function<void(TestRuntime&)> attach;  // a throwing listener
        std::function<void(TestRuntime&)> cause;
    };
    // Throws on its first call only, so what follows shows that the runtime went on.
    bool thrown = false;
    auto thrower = [&] {
        if (thrown) return;
        thrown = true;
        throw std::runtime_error("listener failed");
    };
    // The pointerMove case presses a finger first, because moves of a finger that is not down as
    // the pointer are ignored. The render case needs no input, as a frame alone causes it.
    std::vector<Case> cases{
        {"keyDown", [&](TestRuntime& t) { t.runtime.keyDown.add([&](const KeyboardInput&) { thrower(); }); },
         [](TestRuntime& t) { t.keyDown(KeyCode::Up); }},
        {"keyUp", [&](TestRuntime& t) { t.runtime.keyUp.add([&](const KeyboardInput&) { thrower(); }); },
         [](TestRuntime& t) { t.keyUp(KeyCode::Up); }},
        {"pointerDown", [&](TestRuntime& t) { t.runtime.pointerDown.add([&](const PointerInput&) { thrower(); }); },
         [](TestRuntime& t) { t.mouseDown(1, 1); }},
        {"pointerMove", [&](TestRuntime& t) { t.runtime.pointerMove.add([&](const PointerInput&) { thrower(); }); },
         [](TestRuntime& t) { t.touchDown(1, 1); t.touchMove(2, 2); }},
        {"deactivate", [&](TestRuntime& t) { t.runtime.deactivate.add(thrower); },
         [](TestRuntime& t) { t.focusLost(); }},
        {"render", [&](TestRuntime& t) { t.runtime.render.add(thrower); }, [](TestRuntime&) {}},
    };
    for (auto& c : cases) {
        // The thrower is shared by the cases, so it must be armed again for each. Otherwise just
        // the first case would throw.
        thrown = false;
        TestRuntime t;
        std::vector<std::exception_ptr> errors;
        t.runtime.uncaughtError.add([&](std::exception_ptr e) { errors.push_back(e); });
        c.attach(t);
        int frames = 0;
        std::vector<KeyCode> later;
        t.runtime.frameSource().enterFrame.add([&] { ++frames; });
        t.runtime.keyDown.add([&](const KeyboardInput& k) { later.push_back(k.keyCode); });
        c.cause(t);
        t.keyDown(KeyCode::Space);
        t.frame();
        t.frame();
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(messageOf(errors[0]), "listener failed") << c.name;
        EXPECT_EQ(frames, 2) << c.name;
        ASSERT_FALSE(later.empty()) << c.name;
        // The last key is checked and not the whole list, because the keyDown case sends an Up of
        // its own before the Space.
        EXPECT_EQ(later.back(), KeyCode::Space) << c.name;
    }
}

// An int is no std::exception. The hook must get the very thing thrown, not a copy turned into
// some general error type.
TEST(RuntimeTest, AnythingThrownReachesTheHookAsItWas) {
    TestRuntime t;
    std::vector<std::exception_ptr> errors;
    t.runtime.uncaughtError.add([&](std::exception_ptr e) { errors.push_back(e); });
    t.runtime.frameSource().enterFrame.add([] { throw 42; });
    t.frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(errors[0]), int);
}

// The hook's own failure must not hide the error it was given, so both texts are expected on
// stderr. The second frame shows that the loop survived both.
TEST(RuntimeTest, AFailingErrorHookIsPrintedAndTheLoopGoesOn) {
    TestRuntime t;
    int frames = 0;
    t.runtime.uncaughtError.add([](std::exception_ptr) { throw std::runtime_error("hook failed"); });
    t.runtime.frameSource().enterFrame.add([&] {
        ++frames;
        throw std::runtime_error("frame failed");
    });
    ::testing::internal::CaptureStderr();
    t.frame();
    t.frame();
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 2);
    EXPECT_NE(printed.find("frame failed"), std::string::npos);
    EXPECT_NE(printed.find("hook failed"), std::string::npos);
}

// Without a listener on uncaughtError the error would be lost, so it has to show up on stderr.
TEST(RuntimeTest, AnErrorWithNoHookIsPrinted) {
    TestRuntime t;
    t.runtime.frameSource().enterFrame.add([] { throw std::runtime_error("nobody listens"); });
    ::testing::internal::CaptureStderr();
    t.frame();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("nobody listens"), std::string::npos);
}

// The clock moves before enterFrame is sent, so the first frame of 250 already reads 250. A frame
// of 0 repeats the time 500, and runUntil() goes on from there in steps of 250, with the last
// frame at 1000 itself.
TEST(RuntimeTest, TheFakeClockTimesTheFrames) {
    TestRuntime t;
    std::vector<std::int64_t> times;
    t.runtime.frameSource().enterFrame.add([&] { times.push_back(t.runtime.frameSource().getTimer()); });
    t.frame(250);
    t.frames(2, 125);
    t.frame(0);
    t.runUntil(1000, 250);
    EXPECT_EQ(times, (std::vector<std::int64_t>{250, 375, 500, 500, 750, 1000}));
}

// Frames fall on multiples of 16, and an action runs in the first frame at or past its time: 40
// gives 48, and 100 gives 112 because 96 is too early. The action added with a delay of 0 from
// inside another still runs in the same frame, hence 48 twice. The order in which actions are
// added does not matter.
TEST(RuntimeTest, ScheduledInputArrivesInTheFrameOfItsTime) {
    TestRuntime t;
    std::vector<std::int64_t> pressedAt;
    t.runtime.keyDown.add([&](const KeyboardInput&) { pressedAt.push_back(t.runtime.frameSource().getTimer()); });
    t.at(100, [&] { t.press(KeyCode::Right); });
    t.at(40, [&] {
        t.press(KeyCode::Left);
        t.after(0, [&] { t.press(KeyCode::Up); });
    });
    t.frames(8, 16);
    EXPECT_EQ(pressedAt, (std::vector<std::int64_t>{48, 48, 112}));
}

TEST(RuntimeTest, StageSizeRendererAndMetrics) {
    TestRuntime t(800, 450);
    EXPECT_EQ(t.runtime.stageWidth(), 800);
    EXPECT_EQ(t.runtime.stageHeight(), 450);
    EXPECT_EQ(t.runtime.screenResolutionX(), 800);
    EXPECT_EQ(t.runtime.screenResolutionY(), 450);
    EXPECT_NE(t.runtime.renderer(), nullptr);
    EXPECT_GT(t.runtime.dpi(), 0);
    EXPECT_GT(t.runtime.refreshRate(), 0);
    // The headless driver reports no DPI and no refresh rate: the desktop defaults stand in.
    if (std::string(SDL_GetCurrentVideoDriver()) == "dummy") {
        EXPECT_EQ(t.runtime.dpi(), 96);
        EXPECT_EQ(t.runtime.refreshRate(), 60);
    }
}

// Builds the Runtime itself and leaves width and height unset, so that the default size is used.
TEST(RuntimeTest, TheDefaultWindowFitsTheDesktopInLandscape) {
    Runtime::Options options;
    options.hidden = true;
    options.vsync = false;
    Runtime runtime(options);
    SDL_Rect usable{};
    // SDL answers this only once its video subsystem is up, so it is asked after the Runtime has
    // been made.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_LE(runtime.stageWidth(), usable.w);
    EXPECT_LE(runtime.stageHeight(), usable.h);
    EXPECT_GT(runtime.stageWidth(), runtime.stageHeight());
}

TEST(RuntimeTest, WindowSizeIsTheLargestSixteenByNineInsideTheMargin) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    // The sizes are whole multiples of 16 by 9 within nine tenths of the usable area. For
    // 1920x1050 that area is 1728x945, and the height limits it: 105 times 16 by 9 is 1680x945.
    // For 1080x1920 the width of 972 holds 60 sixteens, which gives 960x540. A usable size of zero
    // or less gives 1280x720.
    for (Case c : {Case{1920, 1050, 1680, 945}, Case{1280, 800, 1152, 648}, Case{2560, 1440, 2304, 1296},
                   Case{1080, 1920, 960, 540}, Case{1024, 768, 912, 513}, Case{0, 0, 1280, 720},
                   Case{-1, 600, 1280, 720}}) {
        Runtime::Size size = Runtime::pickWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

// A name is kept in lower case however it was written. An unknown or empty one is ignored without
// an error and does not fall back to the default, which is why the test first moves away from
// "high".
TEST(RuntimeTest, QualityTakesTheFourNamesInAnyCaseAndKeepsItsValueOtherwise) {
    TestRuntime t;
    EXPECT_EQ(t.runtime.quality(), "high");
    t.runtime.setQuality("MEDIUM");
    EXPECT_EQ(t.runtime.quality(), "medium");
    for (const char* bad : {"ultra", "", "16x16"}) {
        t.runtime.setQuality(bad);
        EXPECT_EQ(t.runtime.quality(), "medium") << bad;
    }
    for (const char* good : {"low", "best", "high"}) {
        t.runtime.setQuality(good);
        EXPECT_EQ(t.runtime.quality(), good);
    }
}

TEST(RuntimeTest, StorageDirectoryFollowsXdgDataHomeAndTheNamesGiven) {
    namespace fs = std::filesystem;
    // The test needs XDG_DATA_HOME set from outside, and its own folder lies below that one, so
    // nothing is written to a player's real data.
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
    const fs::path elsewhere = fs::path(std::getenv("XDG_DATA_HOME")) / "other";
    // Set before the runtime is made, so that its storage folder is sought under the new place.
    ScopedEnvironment home("XDG_DATA_HOME", elsewhere.string());
    TestRuntime t;
    const fs::path expected = elsewhere / "Tarnwick" / "Loftwhack";
    EXPECT_EQ(t.runtime.storageDirectory(), expected);
    EXPECT_EQ(Runtime::storageDirectoryFor("Tarnwick", "Loftwhack"), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(Runtime::storageDirectoryFor("Somebody", "Else"), elsewhere / "Somebody" / "Else");
}

// The options name no application, and the runtime must still start. An empty path stands for
// having no folder.
TEST(RuntimeTest, WithoutAnApplicationNameThereIsNoStorageDirectory) {
    Runtime::Options options;
    options.hidden = true;
    options.vsync = false;
    options.width = 64;
    options.height = 36;
    Runtime runtime(options);
    EXPECT_TRUE(runtime.storageDirectory().empty());
}

// With no one to press a button, a message box would hang the test run. The whole output is
// compared, so the form "title: message" with one line end is fixed here.
TEST(RuntimeTest, ErrorMessageHeadlessGoesToStderrWithoutBlocking) {
    ::testing::internal::CaptureStderr();
    Runtime::showErrorMessage("Loftwhack", "The settings database could not be opened.");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Loftwhack: The settings database could not be opened.\n");
}
