#pragma once

#include <cstdint>
#include <locale>
#include <string>

// Whole numbers written the way the device's language writes them, with its
// grouping separators ("12,345" in English, "12.345" in German, "12345" where
// the language groups none).
class LocaleNumbers {
public:
    // In the device's default locale; a device locale the library cannot load
    // counts as the plain "C" one.
    static std::string format(std::int64_t value);
    static std::string format(std::int64_t value, const std::locale& locale);
    static std::locale deviceLocale();
};
