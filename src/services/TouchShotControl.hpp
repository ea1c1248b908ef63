#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/events/Signal.hpp"
#include "services/ButtonShotControl.hpp"

// The two on-screen shot buttons of a touch screen, in the lower corners of
// the visible design area, sized by the screen's diagonal.
class TouchShotControl : public ButtonShotControl {
public:
    // Insets and scales per screen diagonal, in pixels of a 163-dpi screen.
    static constexpr double BUTTON_OFFSET_X_SMALL = 60;
    static constexpr double BUTTON_OFFSET_Y_SMALL = 85;
    static constexpr double BUTTON_SCALE_SMALL = 1;
    static constexpr double BUTTON_OFFSET_X_MID = 93;
    static constexpr double BUTTON_OFFSET_Y_MID = 174;
    static constexpr double BUTTON_SCALE_MID = 1.5;
    static constexpr double BUTTON_OFFSET_X_LARGE = 126;
    static constexpr double BUTTON_OFFSET_Y_LARGE = 263;
    static constexpr double BUTTON_SCALE_LARGE = 2;
    // Diagonals in inches up to which the small and the mid row apply.
    static constexpr double SMALL_SCREEN = 5;
    static constexpr double MID_SCREEN = 8;

    // The container, the clamped tick and the screen's figures outlive the
    // control; the figures are fitted and the art registered.
    TouchShotControl(DisplayObjectContainer& container, Signal<double>& tick, const ScreenSize& screen);

private:
    void listen() override;
    void stopListening() override;
    void leftPressed(MouseEvent& event);
    void rightPressed(MouseEvent& event);

    Connection leftPress_;
    Connection rightPress_;
};
