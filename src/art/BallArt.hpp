#pragma once

// Registers the ball symbols with the symbol library.
void registerBallSymbols();
