/*
 * Stacks titles and rows downward in one child sprite and, once they outgrow the window, lets the
 * player scroll them. Adding a title or row advances listHeight and ends in rowAdded, which
 * switches scrolling on or refreshes the bar. From then on rectangle.y is the scroll position: a
 * drag, a coast or a wheel turn changes it or its speed through DragScroll, and applyWindow
 * carries it to the clipped rows and the bar. A drag and a coast are tick listeners that replace
 * one another: a press ends the coast, and the end of a drag starts one.
 */
#include "display/StatsList.hpp"

#include <algorithm>
#include <cmath>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "display/DragScroll.hpp"
#include "engine/format/withCommas.hpp"
#include "platform/display/Stage.hpp"

StatsList::StatsList(Signal<double>& tick, double maxHeight)
    : tick(tick), maxHeight(maxHeight), rectangle{0, 0, WIDTH, maxHeight} {
    // The list answers the pointer as a whole; none of its parts does.
    setMouseChildren(false);
    addChild(&list);
}

StatsList::~StatsList() { dispose(); }

// The listeners capture `this`, so they must be gone before the list is. The destructor calls this
// again after an owner has done so.
void StatsList::dispose() {
    press_.disconnect();
    release_.disconnect();
    leave_.disconnect();
    wheel_.disconnect();
    dragStep_.disconnect();
    coastStep_.disconnect();
}

void StatsList::addTitle(const std::string& text, std::uint32_t colour) {
    auto title = SymbolLibrary::createAs<DisplayObjectContainer>("ListTitle");
    auto& field = SymbolKit::child<TextField>(*title, "title");
    field.setTextColor(colour);
    field.setText(text);
    // A later title leaves an empty line above it.
    if (listHeight == 0) {
        title->setY(0);
        listHeight = ROW_HEIGHT;
    } else {
        // After a first title and two rows listHeight is 54: the next title goes to 72 and
        // listHeight becomes 90.
        title->setY(listHeight + ROW_HEIGHT);
        listHeight += 2 * ROW_HEIGHT;
    }
    list.addOwnedChild(std::move(title));
    rowAdded();
}

void StatsList::addSpecialItem(const std::string& label, std::int32_t value, std::uint32_t colour,
                               bool personalBest) {
    addRow("ListSpecialItem", label, value, colour, personalBest, SPECIAL_STAR_SCALE);
}

void StatsList::addItem(const std::string& label, std::int32_t value, std::uint32_t colour, bool personalBest) {
    addRow("ListItem", label, value, colour, personalBest, 1);
}

// The star and its row share the same y; listHeight moves on once, after both are placed.
void StatsList::addRow(const std::string& symbol, const std::string& label, std::int32_t value,
                       std::uint32_t colour, bool personalBest, double starScale) {
    if (personalBest) {
        // Beneath the row, so its texts lie over the star.
        auto star = SymbolLibrary::create("PersonalBestStar");
        star->setX(STAR_X);
        star->setY(listHeight);
        star->setScaleX(starScale);
        star->setScaleY(starScale);
        list.addOwnedChild(std::move(star));
    }
    auto row = SymbolLibrary::createAs<DisplayObjectContainer>(symbol);
    auto& description = SymbolKit::child<TextField>(*row, "description");
    auto& shown = SymbolKit::child<TextField>(*row, "value");
    description.setTextColor(colour);
    shown.setTextColor(colour);
    description.setText(label);
    // Counts and scores are never negative; a damaged one shows as none.
    shown.setText(withCommas(static_cast<std::uint32_t>(std::max<std::int32_t>(0, value))));
    row->setY(listHeight);
    list.addOwnedChild(std::move(row));
    listHeight += ROW_HEIGHT;
    rowAdded();
}

void StatsList::rowAdded() {
    // An invisible fill across the rows, so a press between the texts counts.
    Graphics& g = list.graphics();
    // The fill is redrawn from nothing at the new height, so that old fills do not pile up with
    // every row.
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, WIDTH, listHeight);
    g.endFill();

    // Runs once, as the flag guards the listeners and the two shapes. Rows that exactly fill the
    // window do not scroll, which also keeps the divisor in drawBar above zero.
    if (!scrollable && listHeight > maxHeight) {
        scrollable = true;
        rectangle.y = 0;
        list.setScrollRect(rectangle);
        press_ = connect(MouseEvent::MOUSE_DOWN, [this](MouseEvent&) { startTouch(); });
        wheel_ = connect(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) { wheel(e.delta); });
        auto track = std::make_unique<Shape>();
        track->graphics().beginFill(0x333333, 1);
        track->graphics().drawRoundRect(0, 0, TRACK_WIDTH, maxHeight, 7, 7);
        track->graphics().endFill();
        track->setX(TRACK_X);
        track->setY(0);
        scrollBg = addOwnedChild(std::move(track), "scrollBg");
        auto bar = std::make_unique<Shape>();
        bar->setX(TRACK_X);
        scrollBar = addOwnedChild(std::move(bar), "scrollBar");
    }
    if (scrollable) drawBar();
}

void StatsList::drawBar() {
    // The bar is to the window as the window is to the rows. A window of 180 over rows of 360
    // gives a bar of 90 and a ratio of 0.5, so at the last offset, 180, the bar sits at 90 and its
    // foot meets the track's.
    barLength = maxHeight * maxHeight / listHeight;
    scrollDistance = (maxHeight - barLength) / (listHeight - maxHeight);
    Graphics& g = scrollBar->graphics();
    g.clear();
    g.beginFill(0x666666, 1);
    g.drawRoundRect(0, 0, TRACK_WIDTH, barLength, 7, 7);
    g.endFill();
    scrollBar->setY(scrollDistance * rectangle.y);
}

void StatsList::applyWindow() {
    list.setScrollRect(rectangle);
    scrollBar->setY(scrollDistance * rectangle.y);
}

// Off the stage there is no pointer: NaN makes DragScroll::follow return false, which ends the
// drag.
double StatsList::pointerY() const {
    Stage* s = stage();
    return s ? s->mouseY() : std::numeric_limits<double>::quiet_NaN();
}

void StatsList::startTouch() {
    touchY = pointerY();
    // With the speed cleared, a press let go before any tick coasts nowhere: the first coasting
    // step finds no speed and stops.
    scrollVel = 0;
    release_ = connect(MouseEvent::MOUSE_UP, [this](MouseEvent&) { endTouch(); });
    leave_ = connect(MouseEvent::ROLL_OUT, [this](MouseEvent&) { endTouch(); });
    if (!dragStep_.connected()) dragStep_ = tick.connect([this](double s) { updateTouch(s); });
    // A press stops a coast at once.
    coastStep_.disconnect();
}

void StatsList::updateTouch(double seconds) {
    // A lost pointer ends the drag where it is.
    if (!DragScroll::follow(rectangle.y, scrollVel, touchY, pointerY(), seconds, maxOffset())) {
        endTouch();
        return;
    }
    applyWindow();
}

// The speed of the last drag tick is left in scrollVel for the coast to use up.
void StatsList::endTouch() {
    release_.disconnect();
    leave_.disconnect();
    dragStep_.disconnect();
    coast();
}

void StatsList::coast() {
    // A coast under way keeps its one listener, so further wheel turns change its speed and do not
    // add a second step per tick.
    if (!coastStep_.connected()) coastStep_ = tick.connect([this](double s) { updateFreeScroll(s); });
}

void StatsList::wheel(double notches) {
    // A held drag keeps the rows under the pointer.
    if (dragging()) return;
    DragScroll::spin(scrollVel, notches, WHEEL_SPEED);
    coast();
}

void StatsList::updateFreeScroll(double seconds) {
    // From 240 the steps run at 230, 220 and so on, 46 units in all at 60 ticks a second if no end
    // is met. The window is applied after the last step too, since that step may have moved it to
    // an end.
    if (!DragScroll::coast(rectangle.y, scrollVel, FRICTION, seconds, maxOffset())) coastStep_.disconnect();
    applyWindow();
}
