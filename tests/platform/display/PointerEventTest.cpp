/*
 * Drives a stage with presses, releases, moves and wheel turns, and checks which objects hear
 * which events and in what order. The stage finds the topmost object that takes input at a point,
 * and a bubbling event climbs from there through the containers to the stage, while a roll-out
 * goes to each object left on its own. Many tests change things in the middle of an event: a
 * listener removes or adds listeners, or destroys the very objects the event is passing through.
 * The cursor tests ask the stage again after changing the display list, without moving the
 * pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace {
// A square button of the given size at (x, y) on the stage.
struct Button : Sprite {
    // The square is drawn from the button's own origin, so Button(10, 10, 20, ...) covers 10 to 30
    // both ways in its parent.
    Button(double x, double y, double size, std::string n) {
        setX(x);
        setY(y);
        setName(std::move(n));
        graphics().beginFill(0x808080);
        graphics().drawRect(0, 0, size, size);
    }
};

// Records each event as one string, "what:type@current<target": "panel:mouseDown@panel<button" is
// the panel's listener hearing a press whose target was the button. The listeners it hands out
// keep this object's address, so the log has to stay in place while events are sent.
struct Log {
    std::vector<std::string> lines;
    DisplayObject::Listener note(const std::string& what) {
        return [this, what](MouseEvent& e) {
            lines.push_back(what + ":" + e.type + "@" + e.currentTarget->name() + "<" + e.target->name());
        };
    }
};

TEST(PointerEvents, BubbleFromTheHitTargetToTheStage) {
    Stage stage(200, 200);
    stage.setName("stage");
    Sprite panel;
    panel.setName("panel");
    Button button(10, 10, 20, "button");
    stage.addChild(&panel);
    panel.addChild(&button);
    Log log;
    // Listeners are added from the stage inwards, so an order that starts at the button can come
    // only from the climb and not from the order of adding.
    for (DisplayObject* o : std::vector<DisplayObject*>{&stage, &panel, &button})
        o->addEventListener(MouseEvent::MOUSE_DOWN, log.note(o->name()));
    stage.handlePointerDown(15, 15);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"button:mouseDown@button<button", "panel:mouseDown@panel<button",
                                                   "stage:mouseDown@stage<button"}));
    EXPECT_DOUBLE_EQ(stage.mouseX(), 15);
    EXPECT_DOUBLE_EQ(stage.mouseY(), 15);
}

TEST(PointerEvents, StopPropagationLetsTheCurrentObjectFinish) {
    Stage stage;
    Button button(0, 0, 10, "b");
    stage.addChild(&button);
    std::vector<int> heard;
    button.addEventListener(MouseEvent::CLICK, [&](MouseEvent& e) {
        heard.push_back(1);
        // Ends the climb but not the button's own list: 2 is still heard, the stage's 3 is not.
        e.stopPropagation();
    });
    button.addEventListener(MouseEvent::CLICK, [&](MouseEvent&) { heard.push_back(2); });
    stage.addEventListener(MouseEvent::CLICK, [&](MouseEvent&) { heard.push_back(3); });
    // A click is sent on release, after a press on the same target, so both calls are needed to
    // get one.
    stage.handlePointerDown(5, 5);
    stage.handlePointerUp(5, 5);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(PointerEvents, StopImmediatePropagationStopsAtOnce) {
    Stage stage;
    Button button(0, 0, 10, "b");
    stage.addChild(&button);
    std::vector<int> heard;
    button.addEventListener(MouseEvent::MOUSE_DOWN, [&](MouseEvent& e) {
        heard.push_back(1);
        // Cuts off the button's remaining listeners as well as the climb, so neither 2 nor 3
        // follows.
        e.stopImmediatePropagation();
    });
    button.addEventListener(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { heard.push_back(2); });
    stage.addEventListener(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { heard.push_back(3); });
    stage.handlePointerDown(5, 5);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

// Registered as an object and member function pair, which is what lets a case remove it, or add it
// again, by naming the same pair.
struct Ear {
    std::vector<std::string>* log;
    std::string name;
    void hear(MouseEvent&) { log->push_back(name); }
};

// An object that listens to the panel for its whole life.
struct PanelWatcher {
    std::vector<std::string>* log;
    // Holds the listener in place: when the watcher is destroyed this member goes too and the
    // panel stops calling it, with no explicit removal.
    Connection heard;
    PanelWatcher(std::vector<std::string>* log, DisplayObject& panel) : log(log) {
        heard = panel.connect(MouseEvent::MOUSE_DOWN, this, &PanelWatcher::hear);
    }
    void hear(MouseEvent&) { log->push_back("w"); }
};

// The listeners of a press: the target's "a" and "b", its panel's "p" and
// "w" (an object that listens for its whole life) and the stage's "s", heard
// in that order. "a" makes the case's change the first time it is called.
struct ListenerScene {
    std::vector<std::string> log;
    Stage stage{100, 100};
    // Owned by the scene and only shown on the stage, so a case can destroy it with reset() while
    // the stage lives on.
    std::unique_ptr<Sprite> panel = std::make_unique<Sprite>();
    // Owned by the panel, so this pointer dangles once a case has reset the panel; the second
    // press must not use it, and does not, since it goes through the stage.
    Button* button = panel->addOwnedChild(std::make_unique<Button>(0, 0, 10, "button"));
    Ear b{&log, "b"}, p{&log, "p"}, x{&log, "x"};
    std::unique_ptr<PanelWatcher> watcher;
    Connection heardByA, heardByStage;
    std::function<void(ListenerScene&)> during;

    ListenerScene() {
        stage.addChild(panel.get());
        heardByA = button->connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) {
            log.push_back("a");
            // The change is taken out of the member before it runs, so it happens once per scene.
            // The case that sends an inner event depends on this: "a" is heard again inside its
            // own change, finds nothing left to run, and does not recurse.
            if (auto change = std::exchange(during, nullptr)) change(*this);
        });
        button->addEventListener(MouseEvent::MOUSE_DOWN, &b, &Ear::hear);
        panel->addEventListener(MouseEvent::MOUSE_DOWN, &p, &Ear::hear);
        watcher = std::make_unique<PanelWatcher>(&log, *panel);
        heardByStage = stage.connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { log.push_back("s"); });
    }
    // Returns the names heard for one full press. The release adds none, since the scene listens
    // for mouseDown alone, but it ends the press so that the next call starts afresh.
    std::vector<std::string> press() {
        log.clear();
        stage.handlePointerDown(5, 5);
        stage.handlePointerUp(5, 5);
        return log;
    }
};

using Heard = std::vector<std::string>;

// "first" is what is heard during the press in which the change is made, "second" what the
// following press hears once the change has settled.
struct ListenerCase {
    const char* what;
    std::function<void(ListenerScene&)> during;
    Heard first, second;
};

TEST(PointerEvents, ListenersChangedDuringAnEventFollowTheRulesOfASignal) {
    // The undisturbed order: the target's listeners as they were added, then the panel's, then the
    // stage's.
    const Heard all{"a", "b", "p", "w", "s"};
    const auto down = MouseEvent::MOUSE_DOWN;
    // Removals and destroyed objects take effect within the running event, while additions wait
    // for the next one. An added listener goes last on its own object, not last overall, so "x" on
    // the button is heard after "b" but still before the panel's "p".
    const ListenerCase cases[] = {
        {"nothing changed", nullptr, all, all},
        {"a later listener of the target removed",
         [&](ListenerScene& scene) { scene.button->removeEventListener(down, &scene.b, &Ear::hear); },
         {"a", "p", "w", "s"},
         {"a", "p", "w", "s"}},
        {"a later listener removed and added back",
         [&](ListenerScene& scene) {
             // Adding "b" back makes a new listener, so the running event passes it over. The next
             // press hears it in its old place, because it was already the last one on the button.
             scene.button->removeEventListener(down, &scene.b, &Ear::hear);
             scene.button->addEventListener(down, &scene.b, &Ear::hear);
         },
         {"a", "p", "w", "s"},
         all},
        {"the running listener removes itself",
         [](ListenerScene& scene) { scene.heardByA.disconnect(); },
         all,
         {"b", "p", "w", "s"}},
        {"an ancestor's listener removed",
         [&](ListenerScene& scene) { scene.panel->removeEventListener(down, &scene.p, &Ear::hear); },
         {"a", "b", "w", "s"},
         {"a", "b", "w", "s"}},
        {"the stage's connection dropped",
         [](ListenerScene& scene) { scene.heardByStage.disconnect(); },
         {"a", "b", "p", "w"},
         {"a", "b", "p", "w"}},
        {"a listening object destroyed",
         [](ListenerScene& scene) { scene.watcher.reset(); },
         {"a", "b", "p", "s"},
         {"a", "b", "p", "s"}},
        {"a listener added to the target",
         [&](ListenerScene& scene) { scene.button->addEventListener(down, &scene.x, &Ear::hear); },
         all,
         {"a", "b", "x", "p", "w", "s"}},
        {"a listener added to an ancestor",
         [&](ListenerScene& scene) { scene.stage.addEventListener(down, &scene.x, &Ear::hear); },
         all,
         {"a", "b", "p", "w", "s", "x"}},
        {"a listener already present added again",
         [&](ListenerScene& scene) { scene.panel->addEventListener(down, &scene.p, &Ear::hear); }, all, all},
        // The way up is fixed when the event begins; an object that dies is left out.
        {"the panel taken off the stage",
         [](ListenerScene& scene) { scene.stage.removeChild(scene.panel.get()); },
         all,
         {"s"}},
        {"the panel and the target destroyed", [](ListenerScene& scene) { scene.panel.reset(); }, {"a", "s"}, {"s"}},
        // The inner event is heard without "b", and so is the rest of the outer one.
        {"a listener removed in an event sent from a listener",
         [&](ListenerScene& scene) {
             // The eight names are the outer "a", then the whole inner event "a", "p", "w", "s",
             // then the rest of the outer one, "p", "w", "s".
             MouseEvent inner(down, true, 5, 5);
             scene.button->removeEventListener(down, &scene.b, &Ear::hear);
             scene.button->dispatchEvent(inner);
         },
         {"a", "a", "p", "w", "s", "p", "w", "s"},
         {"a", "p", "w", "s"}},
    };
    for (const ListenerCase& c : cases) {
        // A fresh scene for each case, since the changes remove listeners and destroy objects for
        // good.
        ListenerScene scene;
        scene.during = c.during;
        EXPECT_EQ(scene.press(), c.first) << c.what << ", the event that changed them";
        EXPECT_EQ(scene.press(), c.second) << c.what << ", the next event";
    }
}

struct Counter {
    int n = 0;
    void onClick(MouseEvent&) { ++n; }
};

TEST(PointerEvents, AMemberListenerIsAddedOnce) {
    Stage stage;
    Button button(0, 0, 10, "b");
    stage.addChild(&button);
    Counter c;
    button.addEventListener(MouseEvent::CLICK, &c, &Counter::onClick);
    // The same object and member function as above, so it is not added a second time and one click
    // counts 1, not 2.
    button.addEventListener(MouseEvent::CLICK, &c, &Counter::onClick);
    stage.handlePointerDown(1, 1);
    stage.handlePointerUp(1, 1);
    EXPECT_EQ(c.n, 1);
    EXPECT_TRUE(button.removeEventListener(MouseEvent::CLICK, &c, &Counter::onClick));
    // A single removal leaves no click listener at all, so the repeated add left no duplicate
    // behind.
    EXPECT_FALSE(button.hasEventListener(MouseEvent::CLICK));
}

TEST(PointerEvents, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Stage stage;
    Button a(0, 0, 10, "a"), b(20, 0, 10, "b");
    stage.addChild(&a);
    stage.addChild(&b);
    int clicks = 0;
    a.addEventListener(MouseEvent::CLICK, [&](MouseEvent&) { ++clicks; });
    b.addEventListener(MouseEvent::CLICK, [&](MouseEvent&) { ++clicks; });
    stage.handlePointerDown(5, 5);
    // Pressed on "a" and released at 25, which is on "b", so neither one is clicked.
    stage.handlePointerUp(25, 5);
    EXPECT_EQ(clicks, 0);
    // Both halves now fall on "b"; the earlier press on "a" has left nothing behind that would add
    // a click or hold one back.
    stage.handlePointerDown(25, 5);
    stage.handlePointerUp(25, 5);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, LeavingSendsOutFromTheTargetAndRollOutToEachObjectLeft) {
    Stage stage;
    stage.setName("stage");
    Sprite panel;
    panel.setName("panel");
    Button a(0, 0, 10, "a"), b(20, 0, 10, "b");
    panel.addChild(&a);
    panel.addChild(&b);
    stage.addChild(&panel);
    Log log;
    for (DisplayObject* o : std::vector<DisplayObject*>{&stage, &panel, &a, &b}) {
        o->addEventListener(MouseEvent::MOUSE_OUT, log.note(o->name()));
        o->addEventListener(MouseEvent::ROLL_OUT, log.note(o->name()));
    }
    // Puts the pointer over "a". Nothing is left by this move, so it adds no line to the log.
    stage.handlePointerMove(5, 5);
    stage.handlePointerMove(25, 5);  // a to b: still inside the panel
    // mouseOut bubbles, so the panel and the stage hear it with "a" as target. rollOut goes only
    // to what was really left, and the pointer is still within the panel.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:mouseOut@a<a", "panel:mouseOut@panel<a", "stage:mouseOut@stage<a",
                                                   "a:rollOut@a<a"}));
    log.lines.clear();
    stage.handlePointerMove(100, 100);  // b to empty stage
    // This time the panel is left as well and gets a rollOut with itself as target, after the one
    // for "b". The stage gets none, because the pointer is still on it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b:mouseOut@b<b", "panel:mouseOut@panel<b", "stage:mouseOut@stage<b",
                                                   "b:rollOut@b<b", "panel:rollOut@panel<panel"}));
}

TEST(PointerEvents, ALiftedFingerLeavesWhatItWasOver) {
    Stage stage;
    Button a(0, 0, 10, "a");
    stage.addChild(&a);
    int rollOuts = 0;
    a.addEventListener(MouseEvent::ROLL_OUT, [&](MouseEvent&) { ++rollOuts; });
    // The last argument marks a touch. A lifted finger is no longer over anything, so the release
    // itself sends the rollOut although the point has not moved.
    stage.handlePointerDown(5, 5, true);
    stage.handlePointerUp(5, 5, true);
    EXPECT_EQ(rollOuts, 1);
}

TEST(PointerEvents, InputSwitchedOffForAnObjectAndItsChildrenFallsThrough) {
    Stage stage;
    Button below(0, 0, 50, "below");
    Sprite overlay;
    Button inner(0, 0, 50, "inner");
    overlay.addChild(&inner);
    stage.addChild(&below);
    // Added last, so the overlay lies above "below" and gets the first chance at each hit.
    stage.addChild(&overlay);
    EXPECT_EQ(stage.hitTarget(10, 10), &inner);
    overlay.setMouseChildren(false);
    EXPECT_EQ(stage.hitTarget(10, 10), &overlay);  // the container takes its children's hits
    // Its children are already switched off, so with its own input off too nothing in the overlay
    // can take the hit.
    overlay.setMouseEnabled(false);
    EXPECT_EQ(stage.hitTarget(10, 10), &below);
    // Input is switched back on first, so that hiding the overlay is the one reason it is missed.
    overlay.setMouseEnabled(true);
    overlay.setVisible(false);
    EXPECT_EQ(stage.hitTarget(10, 10), &below);
}

TEST(PointerEvents, AnObjectWithInputOffLetsThePointerThroughItsOwnDrawing) {
    Stage stage;
    Button below(0, 0, 50, "below");
    TextField label;
    label.setText("PLAY");
    // The text field is given the same 50 by 50 area as its neighbours, so it covers the tested
    // point.
    label.setWidth(50);
    label.setHeight(50);
    Sprite sheet;
    sheet.graphics().beginFill(0);
    sheet.graphics().drawRect(0, 0, 50, 50);
    // Stacked from the bottom up. Each object switched off below uncovers the next one down at the
    // same point.
    stage.addChild(&below);
    stage.addChild(&label);
    stage.addChild(&sheet);
    EXPECT_EQ(stage.hitTarget(10, 10), &sheet);
    sheet.setMouseEnabled(false);
    EXPECT_EQ(stage.hitTarget(10, 10), &label);
    label.setMouseEnabled(false);
    EXPECT_EQ(stage.hitTarget(10, 10), &below);
    // A child that keeps its input still takes its hits.
    Button onSheet(0, 0, 20, "onSheet");
    sheet.addChild(&onSheet);
    // The sheet's own input is off but its children's is not, so the child is found where the
    // sheet's drawing is passed over.
    EXPECT_EQ(stage.hitTarget(10, 10), &onSheet);
    // (30, 30) is outside the child, which ends at 20, so the point goes through the sheet and the
    // label as before.
    EXPECT_EQ(stage.hitTarget(30, 30), &below);
}

TEST(PointerEvents, AHitOnAShapeGoesToItsContainer) {
    Stage stage;
    Sprite holder;
    holder.setName("holder");
    Shape shape;
    shape.graphics().beginFill(0);
    shape.graphics().drawCircle(50, 50, 10);
    holder.addChild(&shape);
    stage.addChild(&holder);
    // A shape is not a target itself; the hit on its drawing is credited to the sprite that holds
    // it.
    EXPECT_EQ(stage.hitTarget(50, 50), &holder);
    // The circle's bounds run from 40 to 60, so 41.5 is inside them. The point is 8.5 from the
    // centre on each axis, about 12 in all, which is more than the radius of 10.
    EXPECT_EQ(stage.hitTarget(41.5, 41.5), &stage);  // inside the bounds, outside the circle
}

TEST(PointerEvents, AScrollWindowTakesHitsOnlyInsideIt) {
    Stage stage;
    Sprite panel;
    panel.setX(100);
    panel.setY(100);
    Button row1(0, 0, 40, "row1"), row2(0, 200, 40, "row2");
    panel.addChild(&row1);
    panel.addChild(&row2);
    panel.setScrollRect(Rectangle{0, 0, 40, 40});
    stage.addChild(&panel);
    EXPECT_EQ(stage.hitTarget(110, 110), &row1);
    // This is (10, 210) within the panel, where row2 does lie, but the window shows only 0 to 40.
    EXPECT_EQ(stage.hitTarget(110, 310), &stage);  // row2 lies outside the window
    // The window stays at the panel's place on the stage while the content moves up under it.
    // Stage y 120 is 20 into the window, so content y 210, inside row2, which spans 200 to 240.
    panel.setScrollRect(Rectangle{0, 190, 40, 40});   // scrolled down to row2
    EXPECT_EQ(stage.hitTarget(110, 120), &row2);
    EXPECT_EQ(stage.hitTarget(110, 310), &stage);
}

TEST(PointerEvents, ATargetDestroyedByItsOwnListenerEndsTheEventSafely) {
    Stage stage;
    auto button = std::make_unique<Button>(0, 0, 10, "b");
    stage.addChild(button.get());
    int later = 0;
    // Destroys the button while one of its own listeners is still running, so the dispatch has to
    // go on without touching the button again.
    button->addEventListener(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { button.reset(); });
    stage.addEventListener(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { ++later; });
    stage.handlePointerDown(5, 5);
    // The pressed object is gone by now, so the release has no live press target to compare with.
    stage.handlePointerUp(5, 5);
    // The climb skips the dead button and still reaches the stage.
    EXPECT_EQ(later, 1);
    // A destroyed object takes itself off its parent's list, though nobody called removeChild.
    EXPECT_EQ(stage.numChildren(), 0);
}
}  // namespace

namespace {
TEST(PointerEvents, ObjectsDestroyedByAnOutListenerHearNoRollOut) {
    Stage stage;
    auto panel = std::make_unique<Sprite>();
    Button* button = panel->addOwnedChild(std::make_unique<Button>(0, 0, 10, "b"));
    stage.addChild(panel.get());
    int rollOuts = 0;
    // The panel owns the button, so this destroys both during mouseOut, before any roll-out is
    // sent. The roll-outs must not be sent through pointers gathered earlier.
    button->addEventListener(MouseEvent::MOUSE_OUT, [&](MouseEvent&) { panel.reset(); });
    stage.addEventListener(MouseEvent::ROLL_OUT, [&](MouseEvent&) { ++rollOuts; });
    stage.handlePointerMove(5, 5);
    stage.handlePointerMove(50, 50);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(rollOuts, 0);
    EXPECT_EQ(stage.numChildren(), 0);
}
}  // namespace

namespace {
// A button holding a label that takes no input of its own, a plain panel
// beside it, and a second button under a cover that takes the pointer.
struct CursorScene {
    Stage stage{300, 100};
    Button button{0, 0, 40, "button"};
    Button label{10, 10, 10, "label"};
    Button panel{100, 0, 40, "panel"};
    Button covered{200, 0, 40, "covered"};
    Button cover{200, 0, 40, "cover"};
    CursorScene() {
        button.setButtonMode(true);
        button.addChild(&label);
        // With its own input off, the label lets the pointer through to the button beneath, which
        // is why the hand also shows at (15, 15).
        label.setMouseEnabled(false);
        covered.setButtonMode(true);
        // The order of adding is the stacking order: "cover" has the same place and size as
        // "covered" and comes last, so it takes the pointer there and its plain mode decides the
        // cursor.
        for (DisplayObject* o : std::vector<DisplayObject*>{&button, &panel, &covered, &cover}) stage.addChild(o);
    }
};

TEST(PointerEvents, TheCursorIsAHandOverAButtonAndWhatItHoldsAndAnArrowElsewhere) {
    CursorScene s;
    EXPECT_EQ(s.stage.cursor(), Cursor::Arrow) << "before the mouse was seen";
    struct Case {
        double x, y;
        Cursor cursor;
        const char* where;
    };
    // The button spans 0 to 40 and the plain panel 100 to 140, so (70, 50) falls in the gap with
    // only the stage under it.
    for (const Case& c : {Case{5, 5, Cursor::Hand, "on the button"}, Case{15, 15, Cursor::Hand, "on its label"},
                          Case{120, 20, Cursor::Arrow, "on a plain panel"}, Case{70, 50, Cursor::Arrow, "on nothing"},
                          Case{220, 20, Cursor::Arrow, "on a cover over a button"}}) {
        s.stage.handlePointerMove(c.x, c.y);
        EXPECT_EQ(s.stage.cursor(), c.cursor) << c.where;
    }
}

TEST(PointerEvents, TheCursorFollowsTheDisplayListUnderAStillPointer) {
    CursorScene s;
    // The only mouse move in this test. The cursor must be worked out from the display list as it
    // stands when asked, or the changes below would go unseen.
    s.stage.handlePointerMove(5, 5);
    ASSERT_EQ(s.stage.cursor(), Cursor::Hand);
    s.button.setVisible(false);
    EXPECT_EQ(s.stage.cursor(), Cursor::Arrow);
    // Shown again before button mode is switched off, so that the mode alone accounts for the
    // arrow.
    s.button.setVisible(true);
    s.button.setButtonMode(false);
    EXPECT_EQ(s.stage.cursor(), Cursor::Arrow);
    s.button.setButtonMode(true);
    s.stage.removeChild(&s.button);
    EXPECT_EQ(s.stage.cursor(), Cursor::Arrow);
    s.stage.addChild(&s.button);
    EXPECT_EQ(s.stage.cursor(), Cursor::Hand);
    // A finger that lifts leaves nothing under it.
    s.stage.handlePointerDown(5, 5, true);
    // The button is still visible and in button mode at this point, so the arrow comes from the
    // lift alone.
    s.stage.handlePointerUp(5, 5, true);
    EXPECT_EQ(s.stage.cursor(), Cursor::Arrow);
}

TEST(PointerEvents, AWheelTurnGoesToTheObjectUnderThePointerAndBubbles) {
    Stage stage(200, 200);
    stage.setName("stage");
    Sprite panel;
    panel.setName("panel");
    Button list(10, 10, 50, "list");
    stage.addChild(&panel);
    panel.addChild(&list);
    Log log;
    std::vector<double> deltas;
    // The listener copies the pointer "o", because the loop variable is gone by the time an event
    // arrives; the log and the deltas are shared by reference.
    for (DisplayObject* o : std::vector<DisplayObject*>{&stage, &panel, &list})
        o->addEventListener(MouseEvent::MOUSE_WHEEL, [&, o](MouseEvent& e) {
            log.note(o->name())(e);
            deltas.push_back(e.delta);
        });
    // The wheel event brings its own position, so the pointer is at (20, 30) without a move before
    // it.
    stage.handleWheel(20, 30, -1.5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"list:mouseWheel@list<list", "panel:mouseWheel@panel<list",
                                                   "stage:mouseWheel@stage<list"}));
    EXPECT_EQ(deltas, (std::vector<double>{-1.5, -1.5, -1.5}));
    EXPECT_DOUBLE_EQ(stage.mouseY(), 30);
    log.lines.clear();
    // Outside the list, which ends at 60. The panel has no drawing of its own to hit, so the stage
    // is the target and the panel hears nothing.
    stage.handleWheel(150, 150, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage:mouseWheel@stage<stage"}));
}
}  // namespace
