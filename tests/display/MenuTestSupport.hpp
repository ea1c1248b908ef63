#pragma once

#include "art/Art.hpp"
#include "config/ScreenSize.hpp"
#include "platform/display/Stage.hpp"

// A stage of a chosen size with the screen figures fitted to it, and the art
// registered. The screen figures in force before are put back afterwards.
class ScreenSizeGuard {
public:
    ScreenSizeGuard(double width, double height) { ScreenSize::init(width, height); }
    ~ScreenSizeGuard() {
        ScreenSize::stageWidth = saved_.stageWidth;
        ScreenSize::stageHeight = saved_.stageHeight;
        ScreenSize::scale = saved_.scale;
        ScreenSize::offset = saved_.offset;
        ScreenSize::nativeOffset = saved_.nativeOffset;
        ScreenSize::adjustedWidth = saved_.adjustedWidth;
        ScreenSize::adjustedHeight = saved_.adjustedHeight;
        ScreenSize::centre = saved_.centre;
        ScreenSize::displayWidth = saved_.displayWidth;
        ScreenSize::displayHeight = saved_.displayHeight;
        ScreenSize::displayCentre = saved_.displayCentre;
        ScreenSize::displayOffset = saved_.displayOffset;
        ScreenSize::stageCentre = saved_.stageCentre;
        ScreenSize::deliveryOffset = saved_.deliveryOffset;
        ScreenSize::uiScale = saved_.uiScale;
        ScreenSize::screenSize = saved_.screenSize;
    }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;

private:
    struct Figures {
        double stageWidth = ScreenSize::stageWidth, stageHeight = ScreenSize::stageHeight, scale = ScreenSize::scale;
        ScreenSize::Point offset = ScreenSize::offset, nativeOffset = ScreenSize::nativeOffset;
        double adjustedWidth = ScreenSize::adjustedWidth, adjustedHeight = ScreenSize::adjustedHeight;
        ScreenSize::Point centre = ScreenSize::centre;
        double displayWidth = ScreenSize::displayWidth, displayHeight = ScreenSize::displayHeight;
        ScreenSize::Point displayCentre = ScreenSize::displayCentre, displayOffset = ScreenSize::displayOffset;
        ScreenSize::Point stageCentre = ScreenSize::stageCentre, deliveryOffset = ScreenSize::deliveryOffset;
        double uiScale = ScreenSize::uiScale, screenSize = ScreenSize::screenSize;
    } saved_;
};

class MenuStage {
public:
    explicit MenuStage(int width = 1280, int height = 720) : figures_(width, height), stage(width, height) {
        Art::registerAll();
    }

    // Puts a screen where its owner would: at the stage centre.
    void show(DisplayObject& screen) {
        screen.setX(ScreenSize::stageCentre.x);
        screen.setY(ScreenSize::stageCentre.y);
        stage.addChild(&screen);
    }

    void press(Point p) { stage.handlePointerDown(p.x, p.y); }
    void release(Point p) { stage.handlePointerUp(p.x, p.y); }
    void move(Point p) { stage.handlePointerMove(p.x, p.y); }
    void click(Point p) {
        press(p);
        release(p);
    }
    // The middle of what an object draws, on the stage.
    Point centreOf(const DisplayObject& o) const {
        Rectangle r = o.getBounds(&stage);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

private:
    ScreenSizeGuard figures_;

public:
    Stage stage;
};
