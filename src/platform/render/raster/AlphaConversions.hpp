#pragma once

#include <cstddef>
#include <cstdint>

// Premultiplied (Cairo) to straight alpha and back, in place.
void unpremultiply(std::uint32_t* pixels, std::size_t count);
void premultiply(std::uint32_t* pixels, std::size_t count);
