/*
 * The constructor only hands CoinsFaceButton the fixed name it is built with.
 */
#include "display/ModifyLevelButton.hpp"

ModifyLevelButton::ModifyLevelButton() : CoinsFaceButton("ModifyLevelBtn") {}
