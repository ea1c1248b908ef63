/*
 * Writes whole numbers through a string stream imbued with the locale, whose number facet puts in
 * the grouping separators; a locale that fails to load gives ungrouped digits.
 */
#include "platform/app/LocaleNumbers.hpp"

#include <sstream>
#include <stdexcept>

std::locale LocaleNumbers::deviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string LocaleNumbers::format(std::int64_t value) { return format(value, deviceLocale()); }

std::string LocaleNumbers::format(std::int64_t value, const std::locale& locale) {
    std::ostringstream text;
    text.imbue(locale);
    text << value;
    return text.str();
}
