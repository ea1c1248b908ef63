#pragma once

// Registers the notices the game shows over the stadium.
void registerNoticeSymbols();
