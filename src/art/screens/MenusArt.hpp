#pragma once

// Registers the menus symbols with the symbol library.
void registerMenusSymbols();
