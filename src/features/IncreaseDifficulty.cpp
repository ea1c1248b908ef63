#include "features/IncreaseDifficulty.hpp"

#include "engine/events/TickProvider.hpp"

IncreaseDifficulty::IncreaseDifficulty(TickProvider& tick) : tick_(tick) {}

void IncreaseDifficulty::applyInstant() { tick_.speedAdjust += 0.1; }

void IncreaseDifficulty::apply() { applyInstant(); }

void IncreaseDifficulty::applyExtra() { applyInstant(); }

// The next start of over sets the speed afresh.
void IncreaseDifficulty::remove() {}
