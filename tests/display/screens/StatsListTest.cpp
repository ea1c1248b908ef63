/*
 * Drives a scrolling list of text rows by pointer, wheel and hand-fed ticks, and checks its
 * layout, offset and speed. Lines are 18 units high in a window 198 high, so eleven fit; from the
 * twelfth on the list gains a scroll bar and starts taking drags. A drag moves the rows and
 * measures their speed, release turns that speed into a coast that loses ten a tick, and a wheel
 * turn starts the same coast. The listener count on `tick` shows when the list has gone back to
 * rest.
 */
#include "display/screens/StatsList.hpp"

#include "art/SymbolKit.hpp"
#include "display/MenuTestSupport.hpp"
#include "platform/display/TextField.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A binary fraction, so expected offsets such as 4 + 118 * TICK are exact and need no tolerance.
constexpr double TICK = 1.0 / 32;

// A list at the stage's top-left corner, drawn at its own size, so stage
// pixels and list units agree.
class StatsListTest : public ::testing::Test {
protected:
    void SetUp() override { menu.stage.addChild(&holder); }

    StatsList& make(double maxHeight = 198) {
        // A second call destroys the earlier list, so references to that one must not be used
        // afterwards.
        list = std::make_unique<StatsList>(tick, maxHeight);
        holder.addChild(list.get());
        return *list;
    }
    // The menu form's rows: a head row, "PERSONAL BEST" with six rows and
    // "STATISTICS" with seventeen.
    StatsList& menuRows() {
        // Comes to 28 lines of 18, 504 in all, counting the empty line above each title; the rows
        // can then move by 504 - 198 = 306.
        StatsList& l = make();
        l.addSpecialItem("Your Best", 100, 0xD70000);
        l.addTitle("PERSONAL BEST", 0xFFCC00);
        for (int i = 0; i < 6; ++i) l.addItem("best", i, 0xFFCC00);
        l.addTitle("STATISTICS", 0xCCCCCC);
        for (int i = 0; i < 17; ++i) l.addItem("total", i, 0xCCCCCC);
        return l;
    }
    void ticks(int n, double seconds = TICK) {
        for (int i = 0; i < n; ++i) tick.dispatch(seconds);
    }
    // A press at height y, then the pointer moved to each height, one tick each.
    void drag(double y, std::vector<double> path) {
        // Leaves the pointer down, so a test decides for itself when and where to release.
        menu.press({20, y});
        for (double to : path) {
            menu.move({20, to});
            tick.dispatch(TICK);
        }
    }
    void releaseAt(double y) { menu.release({20, y}); }

    struct Row {
        std::string kind, description, value;
        double y;
    };
    // Reads the rows back from the display tree, in child order. A holder with a "title" part is a
    // title line, one with "description" is an ordinary row; stars are not containers and drop out
    // here.
    std::vector<Row> rows() const {
        std::vector<Row> out;
        for (DisplayObject* o : list->list.children()) {
            auto* c = o->asContainer();
            if (!c) continue;
            if (auto* title = dynamic_cast<TextField*>(c->getChildByName("title")))
                out.push_back({"title", title->text(), "", o->y()});
            else if (c->getChildByName("description"))
                out.push_back({"row", SymbolKit::child<TextField>(*c, "description").text(),
                               SymbolKit::child<TextField>(*c, "value").text(), o->y()});
        }
        return out;
    }

    MenuStage menu;
    Signal<double> tick;
    // Stands between stage and list so that taking it off the stage removes the list from under
    // the pointer.
    Sprite holder;
    std::unique_ptr<StatsList> list;
};

TEST_F(StatsListTest, ElevenRowsFillTheWindowAndStayAPlainList) {
    StatsList& l = make();
    for (int i = 0; i < 11; ++i) l.addItem("row", i, 0xFFFFFF);
    EXPECT_EQ(l.listHeight, 198);
    EXPECT_FALSE(l.scrollable);
    EXPECT_EQ(l.scrollBg, nullptr);
    EXPECT_EQ(l.scrollBar, nullptr);
    EXPECT_FALSE(l.list.scrollRect().has_value());
    drag(100, {60, 20});
    EXPECT_FALSE(l.dragging());
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_EQ(l.offset(), 0);
}

TEST_F(StatsListTest, TheMenuRowsPlaceTheirTitlesAndScrollFromTheFirstRowPastTheWindow) {
    StatsList& l = make();
    l.addSpecialItem("Your Best", 100, 0xD70000);
    l.addTitle("PERSONAL BEST", 0xFFCC00);
    for (int i = 0; i < 6; ++i) l.addItem("best", i, 0xFFCC00);
    l.addTitle("STATISTICS", 0xCCCCCC);
    // One head row, two titles with an empty line above each and six rows make eleven lines,
    // exactly the window, which does not yet count as overflowing.
    EXPECT_EQ(l.listHeight, 198);
    EXPECT_FALSE(l.scrollable);
    l.addItem("total", 0, 0xCCCCCC);
    EXPECT_TRUE(l.scrollable);
    for (int i = 1; i < 17; ++i) l.addItem("total", i, 0xCCCCCC);

    EXPECT_EQ(l.listHeight, 504);
    std::vector<double> titleYs;
    for (auto& r : rows())
        if (r.kind == "title") titleYs.push_back(r.y);
    EXPECT_EQ(titleYs, (std::vector<double>{36, 180}));
    // 198 * 198 / 504: the bar takes the same share of the track as the window does of the rows.
    EXPECT_NEAR(l.barLength, 77.79, 0.005);
    ASSERT_NE(l.scrollBg, nullptr);
    EXPECT_EQ(l.scrollBg->x(), 245);
    EXPECT_EQ(l.scrollBar->x(), 245);
    EXPECT_EQ(l.scrollBg->getBounds(l.scrollBg).height, 198);
    EXPECT_NEAR(l.scrollBar->getBounds(l.scrollBar).height, 77.79, 0.005);
    EXPECT_EQ(*l.list.scrollRect(), (Rectangle{0, 0, 240, 198}));
}

TEST_F(StatsListTest, TheEndOfGameRowsMakeAListOf936WithAShortBar) {
    StatsList& l = make();
    l.addSpecialItem("Your Score", 1, 0xD70000);
    l.addSpecialItem("Your Best", 1, 0xD70000);
    l.addTitle("THIS GAME", 0xFFFFFF);
    for (int i = 0; i < 21; ++i) l.addItem("game", i, 0xFFFFFF);
    l.addTitle("PERSONAL BEST", 0xFFCC00);
    for (int i = 0; i < 6; ++i) l.addItem("best", i, 0xFFCC00);
    l.addTitle("STATISTICS", 0xCCCCCC);
    for (int i = 0; i < 17; ++i) l.addItem("total", i, 0xCCCCCC);
    // 52 lines: two head rows, 21 + 6 + 17 rows and three titles at two lines each.
    EXPECT_EQ(l.listHeight, 936);
    EXPECT_NEAR(l.barLength, 41.88, 0.005);
    // Bar travel over row travel, about 156.12 / 738, so the bar reaches the track's end just as
    // the rows reach theirs.
    EXPECT_NEAR(l.scrollDistance, (198 - 198.0 * 198 / 936) / (936 - 198), 1e-12);
}

TEST_F(StatsListTest, RowsShowTheirTextsInTheirColourWithFixedCommas) {
    StatsList& l = make();
    l.addTitle("THIS GAME", 0xFFCC00);
    l.addItem("Points Scored", 1000, 0xCCCCCC);
    l.addItem("Fours Hit", 999, 0xCCCCCC);
    l.addItem("Sixes Hit", 2147483647, 0xCCCCCC);
    l.addItem("Lives Lost", -5, 0xCCCCCC);
    std::vector<std::string> values;
    for (auto& r : rows())
        if (r.kind == "row") values.push_back(r.value);
    // A damaged negative count shows as none, not as a huge unsigned number.
    EXPECT_EQ(values, (std::vector<std::string>{"1,000", "999", "2,147,483,647", "0"}));
    // A title that opens the list takes its first line, with no empty line above.
    EXPECT_EQ(rows()[0].y, 0);
    EXPECT_EQ(rows()[1].y, 18);
    // Five lines of 18, the title counting as one here instead of two.
    EXPECT_EQ(l.listHeight, 90);
    auto& title = SymbolKit::child<TextField>(*l.list.getChildAt(0)->asContainer(), "title");
    EXPECT_EQ(title.text(), "THIS GAME");
    EXPECT_EQ(title.textColor(), 0xFFCC00u);
    auto& item = *l.list.getChildAt(1)->asContainer();
    EXPECT_EQ(SymbolKit::child<TextField>(item, "description").textColor(), 0xCCCCCCu);
    EXPECT_EQ(SymbolKit::child<TextField>(item, "value").textColor(), 0xCCCCCCu);
}

TEST_F(StatsListTest, APersonalBestPutsAStarUnderItsRowLargerOnAHeadRow) {
    StatsList& l = make();
    l.addSpecialItem("Your Score", 500, 0xD70000, true);
    l.addItem("Sixes Hit", 12, 0xFFFFFF, true);
    l.addItem("Fours Hit", 3, 0xFFFFFF);
    // Star, head row, star, row, row: each star lies beneath the row it marks.
    ASSERT_EQ(l.list.numChildren(), 5);
    DisplayObject* headStar = l.list.getChildAt(0);
    DisplayObject* rowStar = l.list.getChildAt(2);
    EXPECT_EQ(headStar->asContainer(), nullptr);
    EXPECT_EQ(headStar->x(), 220);
    EXPECT_EQ(headStar->y(), 0);
    EXPECT_EQ(headStar->scaleX(), 1.25);
    EXPECT_EQ(headStar->scaleY(), 1.25);
    EXPECT_EQ(rowStar->x(), 220);
    EXPECT_EQ(rowStar->y(), 18);
    EXPECT_EQ(rowStar->scaleX(), 1);
    EXPECT_NE(l.list.getChildAt(4)->asContainer(), nullptr);
}

TEST_F(StatsListTest, TheInvisibleFillTakesPressesAcrossTheRows) {
    StatsList& l = menuRows();
    Rectangle fill = l.list.graphics().bounds();
    // The fill runs the full height of the rows, while the scroll window cuts off what takes
    // presses at 198.
    EXPECT_EQ(fill, (Rectangle{0, 0, 240, 504}));
    // Between the label and the value of a row, and over an empty line.
    for (double x : {150.0, 230.0}) EXPECT_EQ(menu.stage.hitTarget(x, 27), &l) << x;
    EXPECT_EQ(menu.stage.hitTarget(150, 250), &menu.stage) << "below the window";
}

TEST_F(StatsListTest, ADragMovesTheRowsByThePointersMovementAndTheBarWithThem) {
    StatsList& l = menuRows();
    drag(150, {140, 110});
    EXPECT_TRUE(l.dragging());
    EXPECT_EQ(l.offset(), 40);
    // Speed comes from the last tick alone: 30 units in 1/32 s is 960, whatever the 10 before it.
    EXPECT_EQ(l.scrollVel, 30 / TICK);
    EXPECT_EQ(l.list.scrollRect()->y, 40);
    EXPECT_DOUBLE_EQ(l.scrollBar->y(), l.scrollDistance * 40);
    menu.move({20, 130});
    tick.dispatch(TICK);
    EXPECT_EQ(l.offset(), 20);
    EXPECT_EQ(l.scrollVel, -20 / TICK);
}

TEST_F(StatsListTest, DraggingPastEitherEndClampsAndLeavesNothingToCoast) {
    struct Case {
        const char* name;
        bool fromBottom;
        std::vector<double> path;
        double end;
    };
    for (const Case& c : {Case{"top", false, {170, 190}, 0}, Case{"bottom", true, {100, 20}, 306}}) {
        SCOPED_TRACE(c.name);
        StatsList& l = menuRows();
        if (c.fromBottom) {
            // Two long pulls take the rows to their bottom, held there.
            for (int i = 0; i < 2; ++i) {
                // Two pulls of 180 ask for 360 and are held at 306. Repeating the height 10 gives
                // a last tick without movement, so the release has no speed to coast on.
                drag(190, {10, 10});
                releaseAt(10);
                ticks(1);
            }
            ASSERT_EQ(l.offset(), 306);
            ASSERT_FALSE(l.coasting());
        }
        drag(150, c.path);
        EXPECT_EQ(l.offset(), c.end);
        EXPECT_EQ(l.scrollVel, 0);
        releaseAt(c.path.back());
        ticks(3);
        EXPECT_EQ(l.offset(), c.end);
        EXPECT_FALSE(l.coasting());
        EXPECT_EQ(tick.numListeners(), 0u);
        holder.removeChild(list.get());
    }
}

TEST_F(StatsListTest, APointerHeldStillOnTheLastTickGivesNoCoast) {
    StatsList& l = menuRows();
    drag(150, {100, 100});
    releaseAt(100);
    EXPECT_EQ(l.scrollVel, 0);
    ticks(2);
    EXPECT_EQ(l.offset(), 50);
    EXPECT_FALSE(l.coasting());
}

TEST_F(StatsListTest, ACoastTakesTheLastTicksSpeedAndLosesTenEachTick) {
    StatsList& l = menuRows();
    // 4 units in the last tick of 1/32 s: 128 units a second.
    drag(150, {146});
    releaseAt(146);
    tick.dispatch(TICK);
    EXPECT_EQ(l.scrollVel, 118);
    EXPECT_EQ(l.offset(), 4 + 118 * TICK);
    tick.dispatch(TICK / 2);
    // The loss is ten per tick whatever the tick's length: half a tick still goes from 118 to 108,
    // but moves the rows for only 1/64 s.
    EXPECT_EQ(l.scrollVel, 108);
    EXPECT_EQ(l.offset(), 4 + 118 * TICK + 108 * TICK / 2);
}

TEST_F(StatsListTest, AFlingThatWouldCarryPastTheEndStopsExactlyAtIt) {
    StatsList& l = menuRows();
    drag(190, {100, 10});
    // The last tick moved 90 units, so the coast begins at 2880. Its first step, 2870 / 32,
    // reaches about 269.7; the second would pass 359 and is cut to 306.
    ASSERT_EQ(l.offset(), 180);
    releaseAt(10);
    tick.dispatch(TICK);
    EXPECT_LT(l.offset(), 306);
    EXPECT_TRUE(l.coasting());
    tick.dispatch(TICK);
    EXPECT_EQ(l.offset(), 306);
    EXPECT_FALSE(l.coasting());
    EXPECT_DOUBLE_EQ(l.scrollBar->y(), 198 - l.barLength);
    EXPECT_EQ(l.list.scrollRect()->y, 306);
}

TEST_F(StatsListTest, APressStopsACoastAtOnce) {
    StatsList& l = menuRows();
    drag(150, {140});
    releaseAt(140);
    ticks(2);
    ASSERT_TRUE(l.coasting());
    const double at = l.offset();
    menu.press({20, 100});
    EXPECT_FALSE(l.coasting());
    EXPECT_TRUE(l.dragging());
    ticks(3);
    // With the pointer still, the new drag has nothing to follow, so no remaining speed may move
    // the rows.
    EXPECT_EQ(l.offset(), at);
}

TEST_F(StatsListTest, APointerLostDuringADragEndsItUnmovedAndCoastsWithTheSpeedBefore) {
    StatsList& l = menuRows();
    drag(150, {140});
    ASSERT_EQ(l.offset(), 10);
    // The list leaves the stage: the pointer's position reads as not a number.
    menu.stage.removeChild(&holder);
    tick.dispatch(TICK);
    EXPECT_TRUE(std::isnan(l.touchY));
    // No movement can be worked out from such a position, so the tick leaves the offset alone and
    // keeps the 320 measured before.
    EXPECT_EQ(l.offset(), 10);
    EXPECT_FALSE(l.dragging());
    EXPECT_TRUE(l.coasting());
    EXPECT_EQ(l.scrollVel, 10 / TICK);
    tick.dispatch(TICK);
    // The following tick coasts at 310, adding 9.6875.
    EXPECT_EQ(l.offset(), 10 + (10 / TICK - 10) * TICK);
}

TEST_F(StatsListTest, ADragTickOfNoLengthKeepsTheSpeedItHad) {
    StatsList& l = menuRows();
    drag(150, {140});
    menu.move({20, 130});
    tick.dispatch(0);
    // A movement over zero seconds has no speed, so the earlier 320 stands while the rows still
    // follow to 20.
    EXPECT_EQ(l.scrollVel, 10 / TICK);
    EXPECT_EQ(l.offset(), 20);
    EXPECT_TRUE(std::isfinite(l.scrollBar->y()));
}

TEST_F(StatsListTest, ThePointerLeavingTheListEndsTheDrag) {
    StatsList& l = menuRows();
    drag(150, {140});
    menu.move({400, 140});
    EXPECT_FALSE(l.dragging());
    EXPECT_TRUE(l.coasting());
}

TEST_F(StatsListTest, AWheelTurnFlicksTheRowsAndTheCoastCarriesThemToRestOrToAnEnd) {
    StatsList& l = menuRows();
    // Towards the player: down the list, a notch's speed, losing ten a tick.
    menu.wheel({20, 100}, -1);
    EXPECT_TRUE(l.coasting());
    EXPECT_EQ(l.scrollVel, StatsList::WHEEL_SPEED);
    tick.dispatch(TICK);
    // The ten comes off before the move, so a notch of 240 first steps at 230.
    EXPECT_EQ(l.offset(), (StatsList::WHEEL_SPEED - 10) * TICK);
    EXPECT_DOUBLE_EQ(l.scrollBar->y(), l.scrollDistance * l.offset());
    while (l.coasting()) tick.dispatch(TICK);
    // 23 ticks of 230 down to 10, each 1/32 s.
    EXPECT_DOUBLE_EQ(l.offset(), (230 + 10) / 2.0 * 23 * TICK);
    EXPECT_EQ(tick.numListeners(), 0u);
    // Two notches away from the player carry it back up, twice as far as
    // one, to stop at the top.
    menu.wheel({20, 100}, 2);
    // Glide distance grows with the square of the speed, so twice the distance takes the square
    // root of two times the speed.
    EXPECT_DOUBLE_EQ(l.scrollVel, -std::sqrt(2.0) * StatsList::WHEEL_SPEED);
    while (l.coasting()) tick.dispatch(TICK);
    EXPECT_EQ(l.offset(), 0);
    EXPECT_EQ(l.list.scrollRect()->y, 0);
}

TEST_F(StatsListTest, TheWheelTurnsOnlyAListThatScrollsAndNeverOneHeldByADrag) {
    StatsList& l = menuRows();
    menu.wheel({20, 100}, -1);
    ticks(2);
    // A turn against the coast stops it first; one with it adds its glide.
    menu.wheel({20, 100}, 1);
    // The 220 left of the downward coast is dropped, not subtracted, so the new turn has its full
    // speed.
    EXPECT_EQ(l.scrollVel, -StatsList::WHEEL_SPEED);
    menu.wheel({20, 100}, 0.5);
    // Squares of the speeds are added: one notch and a half give a root of 1.5, not 1.5 times the
    // speed.
    EXPECT_DOUBLE_EQ(l.scrollVel, -std::sqrt(1.5) * StatsList::WHEEL_SPEED);
    while (l.coasting()) tick.dispatch(TICK);
    // Beside the list, nothing turns.
    menu.wheel({400, 100}, -1);
    EXPECT_FALSE(l.coasting());
    // A held drag keeps the rows under the pointer.
    drag(150, {140});
    menu.wheel({20, 140}, -3);
    EXPECT_TRUE(l.dragging());
    EXPECT_FALSE(l.coasting());
    EXPECT_EQ(l.scrollVel, 10 / TICK);
    releaseAt(140);
    // A list that fits its window does not scroll.
    StatsList& shortList = make();
    shortList.addItem("one", 1, 0xFFFFFF);
    menu.wheel({20, 5}, -1);
    EXPECT_FALSE(shortList.coasting());
    EXPECT_EQ(shortList.offset(), 0);
}

TEST_F(StatsListTest, DisposeStopsTheDragAndTheCoastAtOnce) {
    StatsList& l = menuRows();
    drag(150, {140});
    // Called in mid-drag, with a speed of 320 ready; neither the later release nor a new press or
    // wheel turn may use it.
    l.dispose();
    EXPECT_EQ(tick.numListeners(), 0u);
    const double at = l.offset();
    menu.release({20, 140});
    menu.press({20, 100});
    menu.wheel({20, 100}, -1);
    ticks(2);
    EXPECT_EQ(l.offset(), at);
    EXPECT_EQ(tick.numListeners(), 0u);
}

}  // namespace
