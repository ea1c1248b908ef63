#pragma once

// Registers the batsman symbols with the symbol library.
void registerBatsmanSymbols();
