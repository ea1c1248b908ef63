#include "platform/render/raster/RasterChoice.hpp"

#include <cairo.h>

#include <cstdlib>
#include <cstring>

namespace {
// Only its address matters: it names the choice among a context's user data,
// where Cairo alone is marked by the key's own address and the game's raster
// by no mark at all.
const cairo_user_data_key_t RASTER_KEY{};
}  // namespace

RasterChoice::Kind RasterChoice::fromName(const char* name) {
    return name && std::strcmp(name, "cairo") == 0 ? Kind::CairoOnly : Kind::Own;
}

RasterChoice::Kind RasterChoice::ofProcess() {
    static const Kind chosen = fromName(std::getenv("LOFTWHACK_RASTER"));
    return chosen;
}

void RasterChoice::give(cairo_t* cr, Kind raster) {
    void* mark = raster == Kind::CairoOnly ? const_cast<cairo_user_data_key_t*>(&RASTER_KEY) : nullptr;
    cairo_set_user_data(cr, &RASTER_KEY, mark, nullptr);
}

RasterChoice::Kind RasterChoice::of(cairo_t* cr) {
    return cairo_get_user_data(cr, &RASTER_KEY) ? Kind::CairoOnly : Kind::Own;
}
