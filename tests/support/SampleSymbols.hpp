#pragma once

// A few small symbols that show the art mechanism at work, for tests: a
// two-state button clip, a spinning clip with labels and a badge with a
// text child.
void registerSampleSymbols();
