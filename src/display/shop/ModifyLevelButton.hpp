#pragma once

#include "display/shop/CoinsFaceButton.hpp"

// The button under an over's help that opens the level-modifier shop, with
// the player's coin balance on it. Its clicks are heard by the help screens.
class ModifyLevelButton : public CoinsFaceButton {
public:
    ModifyLevelButton();
};
