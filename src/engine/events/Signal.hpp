#pragma once

// The Signal lives with the platform, which dispatches its own events with it;
// the engine and the game include it from either place.
#include "platform/events/Signal.hpp"
