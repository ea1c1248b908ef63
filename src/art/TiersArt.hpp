#pragma once

// Registers the tiers symbols with the symbol library.
void registerTiersSymbols();
