#pragma once

#include <deque>
#include <memory>

#include "platform/app/Input.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

// The root of the display list. It turns the runtime's raw pointer input
// (window pixels, which are stage units) into pointer events on the objects
// under the pointer.
class Stage : public DisplayObjectContainer {
public:
    Stage(int stageWidth = 0, int stageHeight = 0) : stageWidth(stageWidth), stageHeight(stageHeight) {}

    int stageWidth;
    int stageHeight;

    // Where the pointer was last seen, in stage units.
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    void handlePointerDown(double x, double y, bool touch = false);
    void handlePointerUp(double x, double y, bool touch = false);
    void handlePointerMove(double x, double y, bool touch = false);
    // A turn of the wheel goes to the object under the pointer and bubbles.
    void handleWheel(double x, double y, double notches);

    // The pointer's look for what lies under it now: a hand over a button
    // (an object in button mode, or inside one), else the arrow; the arrow
    // too before the mouse was seen and once a finger has lifted.
    Cursor cursor();

    // The object that would receive a press at this stage point: the topmost
    // visible object with pointer input (the stage itself over empty space).
    DisplayObject* hitTarget(double x, double y);

    // A picture to rasterise ahead of its first showing, so that frame finds
    // it made: laid out as it will be shown, under `parent` (the matrix of
    // what it will be added to). The display draws such pictures in the time
    // its frames leave, without showing them, then lets them go.
    struct AheadPicture {
        std::unique_ptr<DisplayObject> picture;
        Matrix parent;
    };
    void drawAhead(std::unique_ptr<DisplayObject> picture, const Matrix& parent) {
        if (picture) ahead_.push_back({std::move(picture), parent});
    }
    std::deque<AheadPicture>& toDrawAhead() { return ahead_; }

private:
    struct Ref {
        DisplayObject* object = nullptr;
        std::weak_ptr<void> life;
        DisplayObject* get() const { return life.expired() ? nullptr : object; }
        void set(DisplayObject* o) {
            object = o;
            life = o ? o->lifeToken() : std::weak_ptr<void>{};
        }
    };
    // The pointer is now at (x, y), over the window or not: what it left hears
    // so, and what lies under it is returned.
    Ref pointTo(double x, double y, bool over);
    void moveOver(DisplayObject* target);
    void send(DisplayObject* target, const std::string& type, bool bubbles, double delta = 0);

    double mouseX_ = 0, mouseY_ = 0;
    bool mouseOver_ = false;
    Ref pressed_, over_;
    std::deque<AheadPicture> ahead_;
};
