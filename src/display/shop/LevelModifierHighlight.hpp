#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Connection.hpp"
#include "platform/events/Signal.hpp"

// One tile of the level-modifier shop, over the shop's picture of its
// modifier: offered (`hide`, answers clicks), active (`highlight`) or dimmed
// (`disable`). No click on a tile goes further, whatever its look.
class LevelModifierHighlight : public Sprite {
public:
    enum class Look { offered, active, dimmed };

    LevelModifierHighlight();

    void hide();
    void highlight();
    void disable();
    Look look() const { return look_; }

    // A click while offered; once per click.
    Signal<> click;

private:
    void setLook(Look look);
    void stop(MouseEvent& event);
    void clicked(MouseEvent& event);

    DisplayObject* dim_ = nullptr;
    DisplayObject* light_ = nullptr;
    Look look_ = Look::offered;
    Connection down_;
    Connection up_;
    Connection click_;
};
