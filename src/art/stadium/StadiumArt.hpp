#pragma once

// Registers the stadium symbols with the symbol library.
void registerStadiumSymbols();
