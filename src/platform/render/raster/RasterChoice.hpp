#pragma once

typedef struct _cairo cairo_t;

// Who covers the fills and lines of a drawing: the game's own raster where
// it lands as Cairo's would (the default), or Cairo alone, so that a picture
// that looks wrong can be drawn again without the game's raster to see
// whose fault it is.
namespace RasterChoice {

enum class Kind { Own, CairoOnly };

// "cairo" is Cairo alone; anything else (no value, "own") the game's raster.
Kind fromName(const char* name);

// The process's choice, LOFTWHACK_RASTER: read from the environment when the
// runtime starts (or whatever draws first, without one), and the same for
// the rest of the process.
Kind ofProcess();

// The choice a Cairo context is drawn with, given to it by whoever set the
// context up for a drawing; a context never given one draws with the game's
// raster.
void give(cairo_t* cr, Kind raster);
Kind of(cairo_t* cr);

}  // namespace RasterChoice
