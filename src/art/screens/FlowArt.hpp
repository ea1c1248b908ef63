#pragma once

// Registers the flow symbols with the symbol library.
void registerFlowSymbols();
