#pragma once

#include <cstdint>
#include <locale>
#include <string>

// A coin balance as the device's language writes whole numbers ("12,345",
// "12.345"). Whatever goes wrong with the language's number format, the
// balance still shows, in plain digits. A balance below 0 shows as 0.
std::string formatCoins(std::int32_t coins);
std::string formatCoins(std::int32_t coins, const std::locale& locale);
