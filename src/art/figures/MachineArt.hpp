#pragma once

// Registers the machine symbols with the symbol library.
void registerMachineSymbols();
