/*
 * Ties the names of the stadium's pictures to the functions that build them, handing each maker to
 * the symbol library as a function and calling none itself.
 */
#include "art/stadium/StadiumArt.hpp"

#include "art/stadium/CrowdEffectsArt.hpp"
#include "art/stadium/PitchArt.hpp"
#include "art/stadium/StadiumBackgroundArt.hpp"
#include "art/stadium/StadiumFixturesArt.hpp"
#include "art/stadium/StadiumLightingArt.hpp"
#include "art/SymbolKit.hpp"

void registerStadiumSymbols() {
    SymbolLibrary::registerSymbol("GameLayout", makeGameLayout);
    // One maker yields the whole backdrop: sky, towers, both crowd tiers, field and boards come
    // back under a single root sprite.
    SymbolLibrary::registerSymbol("Background", makeBackground);
    SymbolLibrary::registerSymbol("Spotlights", makeSpotlights);
    SymbolLibrary::registerSymbol("Blackout", makeBlackout);
    SymbolLibrary::registerSymbol("SpotlightFlare", makeSpotlightFlare);
    SymbolLibrary::registerSymbol("Floodlights", makeFloodlights);
    SymbolLibrary::registerSymbol("Glare", makeGlare);
    SymbolLibrary::registerSymbol("Laser", makeLaser);
    SymbolLibrary::registerSymbol("PitchLines", makePitchLines);
    // Frames 10 to 49 inclusive give the 40 frames of the run: 49 - 10 + 1.
    SymbolLibrary::registerSymbol("PitchLineLights", makePitchLineLights);
    SymbolLibrary::registerSymbol("TVScreenLeft", makeTVScreenLeft);
    SymbolLibrary::registerSymbol("TVScreenRight", makeTVScreenRight);
    SymbolLibrary::registerSymbol("Scoreboard", makeScoreboard);
    // Frames 7 to 24 are the cartwheel, 18 in all, leaving 1 to 6 for the labelled pictures.
    SymbolLibrary::registerSymbol("Stumps", makeStumps);
    SymbolLibrary::registerSymbol("Praco", makePraco);
    SymbolLibrary::registerSymbol("Cameras", makeCameras);
    SymbolLibrary::registerSymbol("Searchlights", makeSearchlights);
    SymbolLibrary::registerSymbol("SearchlightsOnLives", makeSearchlightsOnLives);
}
