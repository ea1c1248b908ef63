#pragma once

// Registers the help symbols with the symbol library.
void registerHelpSymbols();
