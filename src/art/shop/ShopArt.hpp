#pragma once

// Registers the shop symbols with the symbol library.
void registerShopSymbols();
