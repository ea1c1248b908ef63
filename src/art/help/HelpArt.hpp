#pragma once

#include "config/AppConfig.hpp"

// How the player plays the shots, which the helps speak of: the arrow keys,
// or the two buttons of a touch screen.
enum class ShotInput { keys, buttons };

// Registers the help symbols with the symbol library, worded for the build's
// shot input unless another is asked for.
void registerHelpSymbols(ShotInput input = AppConfig::touchControls ? ShotInput::buttons : ShotInput::keys);
