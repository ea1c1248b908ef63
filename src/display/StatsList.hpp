#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"

// A column of section titles and label-and-value rows, with a star on a
// personal best, inside a window of fixed height. Once the rows outgrow the
// window they are clipped to it, a scroll bar shows beside it, and the player
// drags them; a released drag coasts on and slows to a stop at either end.
// Lengths are the list's own units; its owner scales the whole list.
//
// The tick must outlive the list.
class StatsList : public Sprite {
public:
    static constexpr double ROW_HEIGHT = 18;
    static constexpr double WIDTH = 240;
    // Speed lost on every coasting tick, in units per second.
    static constexpr double FRICTION = 10;
    // Speed a notch of the wheel gives: it glides about two and a half rows
    // at 60 frames a second.
    static constexpr double WHEEL_SPEED = 240;
    static constexpr double TRACK_X = 245;
    static constexpr double TRACK_WIDTH = 7;
    static constexpr double STAR_X = 220;
    static constexpr double SPECIAL_STAR_SCALE = 1.25;

    StatsList(Signal<double>& tick, double maxHeight);
    ~StatsList() override;

    void addTitle(const std::string& text, std::uint32_t colour);
    void addSpecialItem(const std::string& label, std::int32_t value, std::uint32_t colour, bool personalBest = false);
    void addItem(const std::string& label, std::int32_t value, std::uint32_t colour, bool personalBest = false);

    // Stops any drag and coast and every listener at once; the owner takes the
    // list off the display.
    void dispose();

    bool dragging() const { return dragStep_.connected(); }
    bool coasting() const { return coastStep_.connected(); }
    // The scroll offset: the window's top in the rows.
    double offset() const { return rectangle.y; }
    double maxOffset() const { return listHeight - maxHeight; }

    Signal<double>& tick;
    const double maxHeight;
    // The window onto the rows; its y is the scroll offset.
    Rectangle rectangle;
    // The container of the titles, rows and stars (clipped once scrollable).
    Sprite list;
    double listHeight = 0;
    bool scrollable = false;
    double touchY = std::numeric_limits<double>::quiet_NaN();
    double scrollVel = 0;
    double scrollDistance = 0;
    // Made when the list becomes scrollable.
    Shape* scrollBg = nullptr;
    Shape* scrollBar = nullptr;
    double barLength = 0;

private:
    void addRow(const std::string& symbol, const std::string& label, std::int32_t value, std::uint32_t colour,
                bool personalBest, double starScale);
    void rowAdded();
    void drawBar();
    void applyWindow();
    double pointerY() const;

    void startTouch();
    void updateTouch(double seconds);
    void endTouch();
    void coast();
    void wheel(double notches);
    void updateFreeScroll(double seconds);

    Connection press_, release_, leave_, wheel_;
    Connection dragStep_, coastStep_;
};
