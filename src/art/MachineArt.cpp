#include "art/MachineArt.hpp"

#include "art/SymbolKit.hpp"

void registerMachineSymbols() {}
