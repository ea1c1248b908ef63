#pragma once

#include <cstdint>
#include <string>

// The value's decimal digits with a comma before every group of three from
// the right (1234567 gives "1,234,567"), the same in every locale.
std::string withCommas(std::uint32_t value);
