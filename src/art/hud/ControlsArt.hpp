#pragma once

// Registers the controls symbols with the symbol library.
void registerControlsSymbols();
