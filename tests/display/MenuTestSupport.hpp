#pragma once

#include "art/Art.hpp"
#include "config/ScreenSize.hpp"
#include "platform/display/Stage.hpp"

// A stage of a chosen size with the screen figures fitted to it, and the art
// registered.
class MenuStage {
public:
    explicit MenuStage(int width = 1280, int height = 720) : screen(width, height), stage(width, height) {
        Art::registerAll();
    }

    // Puts a screen where its owner would: at the stage centre.
    void show(DisplayObject& shown) {
        shown.setX(screen.stageCentre.x);
        shown.setY(screen.stageCentre.y);
        stage.addChild(&shown);
    }

    void press(Point p) { stage.handlePointerDown(p.x, p.y); }
    void release(Point p) { stage.handlePointerUp(p.x, p.y); }
    void move(Point p) { stage.handlePointerMove(p.x, p.y); }
    // Notches rolled away from the player are positive.
    void wheel(Point p, double notches) { stage.handleWheel(p.x, p.y, notches); }
    void click(Point p) {
        press(p);
        release(p);
    }
    // The middle of what an object draws, on the stage.
    Point centreOf(const DisplayObject& o) const {
        Rectangle r = o.getBounds(&stage);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    const ScreenSize screen;
    Stage stage;
};
