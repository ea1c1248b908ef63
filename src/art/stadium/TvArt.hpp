#pragma once

// Registers the tv symbols with the symbol library.
void registerTvSymbols();
