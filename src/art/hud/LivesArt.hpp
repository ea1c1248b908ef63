#pragma once

// Registers the lives lights (`Lives`) with the symbol library.
void registerLivesSymbols();
