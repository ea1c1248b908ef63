#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.hpp"

// A hash of everything that changes the picture of an object drawn with its
// children (its own transform left out): equal signatures draw alike, so a
// picture made once stands for every later drawing with the same signature.
std::uint64_t drawingSignature(const DisplayObject& o);
