#pragma once

#include "engine/display/BitmapSprite.hpp"
#include "engine/events/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MouseEvent.hpp"

// One on-screen shot button: its face, a glow that lights on each press and
// fades over a second, and the play prompt that takes the face's place while
// the game waits for a press. It decides nothing about shots: its owner
// listens for the presses (or keys) itself.
class ShotControlButton : public Sprite {
public:
    // How far in from the sides of a stage `stageWidth` wide the pair of
    // buttons reaches, the left one standing left of the right one.
    static double sideReach(const ShotControlButton& left, const ShotControlButton& right, double stageWidth);

    // The tick the glow fades on (the controls pass the clamped tick).
    explicit ShotControlButton(Signal<double>& tick);

    // Renders the three pictures at this scale (the symbols are only read, so
    // one set serves both buttons) and puts the glow and the face on.
    void prepareClips(const DisplayObject& normal, const DisplayObject& glow, const DisplayObject& prompt,
                      double scaleX = 1, double scaleY = 1);

    // Presses on the button light the glow / no longer do. The button hears
    // a press before any owner does (it listens from its making), so the
    // press whose shot disables it still lights it.
    void enable();
    void disable();
    // Lights the glow at full strength and fades it out over fadeTime; a
    // press during a fade starts it again. The event is not read.
    void showTouch(MouseEvent* event = nullptr);
    void showPlay();
    void hidePlay();

    // Children from the bottom: the glow, then the face or the prompt.
    BitmapSprite touch;
    BitmapSprite button;
    BitmapSprite playBtn;
    Signal<double>& tick;
    // Seconds left of the glow's fade.
    double countdown = 0;
    const double fadeTime = 1;

private:
    void update(double seconds);
    void onPress(MouseEvent& event) {
        if (enabled_) showTouch(&event);
    }

    bool enabled_ = false;
    Connection pressing = connect(MouseEvent::MOUSE_DOWN, this, &ShotControlButton::onPress);
    Connection fading;
};
