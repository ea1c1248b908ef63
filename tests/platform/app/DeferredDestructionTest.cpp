/*
 * Exercises handing objects over for later destruction, first on the bare list and then through a
 * runtime with a display tree. The main case is a screen that gives itself up inside its own click
 * handler: it has to stay alive until the click has bubbled to the stage, and be destroyed after
 * that. Destructors write to a shared log, so the order of events can be compared directly. The
 * last test covers connections, which drop their listener when destroyed and may outlive the
 * object they listen to.
 */
#include "platform/app/DeferredDestruction.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "support/TestRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Logs its own death and may then queue its child. The log and the deferred list are borrowed
// pointers, so both must still exist when this object is destroyed.
struct Noted {
    Noted(std::vector<std::string>* log, std::string name, DeferredDestruction* deferred = nullptr)
        : log(log), name(std::move(name)), deferred(deferred) {}
    std::vector<std::string>* log;
    std::string name;
    DeferredDestruction* deferred;
    std::unique_ptr<Noted> child;  // handed on to the deferred list when this one dies
    ~Noted() {
        log->push_back("~" + name);
        if (deferred && child) deferred->destroyLater(std::move(child));
    }
};

TEST(DeferredDestruction, DestroysInTheOrderGivenAndWhatDestructorsGiveInTurn) {
    std::vector<std::string> log;
    DeferredDestruction deferred;
    auto a = std::make_unique<Noted>(&log, "a", &deferred);
    a->child = std::make_unique<Noted>(&log, "a.child");
    deferred.destroyLater(std::move(a));
    deferred.destroyLater(std::make_unique<Noted>(&log, "b"));
    deferred.destroyLater(std::unique_ptr<Noted>());
    // The empty pointer is not counted, and neither is a.child, which is still owned by a.
    EXPECT_EQ(deferred.pending(), 2u);
    EXPECT_TRUE(log.empty());
    deferred.destroyPending();
    // The child is queued while a is being destroyed, so it lands behind b, yet the same
    // destroyPending call still reaches it.
    EXPECT_EQ(log, (std::vector<std::string>{"~a", "~b", "~a.child"}));
    EXPECT_EQ(deferred.pending(), 0u);
}

// A screen with a close button that takes itself down from the button's own
// click handler, and an animation on the frame event while it is up.
class Screen : public Sprite {
public:
    // The owner is taken by reference because it is the very pointer that holds this screen, and
    // close has to empty it.
    Screen(std::vector<std::string>& log, Runtime& runtime, std::unique_ptr<Screen>& owner)
        : log_(log), runtime_(runtime), owner_(owner) {
        button_.graphics().beginFill(0xFFFFFF);
        button_.graphics().drawRect(0, 0, 40, 40);
        addChild(&button_);
        clicked_ = button_.connect(MouseEvent::CLICK, this, &Screen::close);
        // Heard after the button's own listener, as the click bubbles up.
        bubbled_ = connect(MouseEvent::CLICK, [this](MouseEvent&) { log_.push_back("screen heard the click"); });
        animating_ = runtime.frameSource().enterFrame.connect([this] { ++frames; });
    }
    ~Screen() override { log_.push_back("screen destroyed"); }

    int frames = 0;

private:
    // Leaves the display tree first, then moves ownership to the runtime, which empties the owner
    // at once. The object itself must survive this call: the last line still uses a member, and
    // the click has yet to reach the screen's own listener.
    void close(MouseEvent&) {
        log_.push_back("close");
        if (parent()) parent()->removeChild(this);
        runtime_.destroyLater(std::move(owner_));
        log_.push_back("close returns");
    }

    std::vector<std::string>& log_;
    Runtime& runtime_;
    std::unique_ptr<Screen>& owner_;
    Sprite button_;
    // Declared after the button, so the connections are destroyed before it and the listeners are
    // gone by the time the button is.
    Connection clicked_, bubbled_, animating_;
};

TEST(DeferredDestruction, AScreenClosingInItsOwnClickHandlerGoesAfterTheDispatch) {
    TestRuntime test(320, 180);
    Stage stage;
    RuntimeDisplay display(test.runtime, stage);
    std::vector<std::string> log;
    std::unique_ptr<Screen> screen;
    // The pointer is still null while the constructor runs, which only binds a reference to it. It
    // is declared on its own line so that it exists to be passed.
    screen = std::make_unique<Screen>(log, test.runtime, screen);
    stage.addChild(screen.get());
    // The connection is kept in a variable, as a discarded one would remove the listener
    // immediately.
    Connection stageHeard =
        stage.connect(MouseEvent::CLICK, [&](MouseEvent&) { log.push_back("stage heard the click"); });
    int framesAfter = 0;
    test.runtime.frameSource().enterFrame.add([&] {
        if (!screen) ++framesAfter;
    });

    test.frame();
    // A plain pointer for the check before the click; it must not be used once the screen has
    // closed.
    Screen* up = screen.get();
    EXPECT_EQ(up->frames, 1);
    test.click(20, 20);
    test.frames(3);

    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "close returns", "screen heard the click",
                                             "stage heard the click", "screen destroyed"}));
    // The owner is already null when the click returns, so all three later frames count.
    EXPECT_EQ(framesAfter, 3);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(DeferredDestruction, WhatIsLeftGoesWithTheRuntime) {
    std::vector<std::string> log;
    {
        TestRuntime test;
        // No frame is run here, so the end of the runtime is what destroys the object. The log is
        // declared outside the block to be there for that.
        test.runtime.destroyLater(std::make_unique<Noted>(&log, "left"));
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"~left"});
}

TEST(DisplayConnection, RemovesTheListenerWhenDestroyedAndOutlivesItsObject) {
    Stage stage(100, 100);
    int heard = 0;
    Connection kept;
    {
        Sprite button;
        button.graphics().beginFill(0);
        button.graphics().drawRect(0, 0, 10, 10);
        stage.addChild(&button);
        {
            Connection c = button.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++heard; });
            EXPECT_TRUE(c.connected());
            stage.handlePointerDown(5, 5);
            stage.handlePointerUp(5, 5);
        }
        // The inner connection has gone out of scope and taken its listener along, so the second
        // click leaves the count at 1.
        EXPECT_FALSE(button.hasEventListener(MouseEvent::CLICK));
        stage.handlePointerDown(5, 5);
        stage.handlePointerUp(5, 5);
        // Assigned to the outer variable, so this connection is still held when the button is
        // destroyed, and must then report itself as not connected.
        kept = button.connect(MouseEvent::CLICK, [&](MouseEvent&) { ++heard; });
    }
    EXPECT_FALSE(kept.connected());
    EXPECT_EQ(heard, 1);
}

}  // namespace
