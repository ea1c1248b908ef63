#include "art/Art.hpp"

#include "art/SampleSymbols.hpp"

void Art::registerAll() {
    registerSampleSymbols();
}
