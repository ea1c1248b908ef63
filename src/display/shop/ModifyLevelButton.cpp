/*
 * Adds nothing to CoinsFaceButton beyond the name passed to it.
 */
#include "display/shop/ModifyLevelButton.hpp"

ModifyLevelButton::ModifyLevelButton() : CoinsFaceButton("ModifyLevelBtn") {}
