#pragma once

#include "config/ScreenSize.hpp"
#include "display/hud/ShotControlButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Signal.hpp"
#include "services/ShotControl.hpp"

#include <cstdint>

// What the touch and the keyboard controls share: the two shot buttons in
// the lower corners, the count of holds, going live and dead, the play
// prompt. Each kind says how it hears a press.
class ButtonShotControl : public ShotControl {
public:
    ButtonShotControl(const ButtonShotControl&) = delete;
    ButtonShotControl& operator=(const ButtonShotControl&) = delete;

    Signal<int>& playShot() override { return playShot_; }
    bool running() const override { return running_; }
    void start() override;
    void stop() override;
    void initialise() override;
    void cleanUp() override;
    void showPlayText() override;
    void hidePlayText() override;
    double sideReach() const override;

    DisplayObjectContainer& container;
    Signal<double>& tick;
    const ScreenSize& screen;
    ShotControlButton leftButton;
    ShotControlButton rightButton;
    // Holds taken and not yet given back.
    std::int32_t runCount = 0;

protected:
    // The container, the clamped tick and the screen's figures outlive the control.
    ButtonShotControl(DisplayObjectContainer& container, Signal<double>& tick, const ScreenSize& screen);

    // Draws both buttons at `scale` and stands them `insetX` in from the
    // sides and `insetY` up from the bottom of the visible design area.
    void arrange(double scale, double insetX, double insetY);
    // Hears presses from now on. After `initialise` a live control still
    // hears them: what it heard before is let go first.
    virtual void listen() = 0;
    virtual void stopListening() = 0;

    Signal<int> playShot_;

private:
    void goDead();

    bool running_ = false;
};
