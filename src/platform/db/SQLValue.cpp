/*
 * Converts database values to text or integers without throwing on unreadable input, which gives
 * an empty text or 0.
 */
#include "platform/db/SQLValue.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

std::string toText(const SQLValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) {
        char buffer[32];
        // Gives the shortest text that reads back as the same double: 0.1 is "0.1" and 2.0 is "2".
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc{} ? std::string(buffer, end) : std::string{};
    }
    return {};
}

std::int64_t toInteger(const SQLValue& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) return 0;
        // Casting a double beyond the integer range is undefined, so values are clamped slightly
        // inside it: 9.21e18 already gives the maximum.
        if (*d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (*d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(*d);
    }
    if (auto* s = std::get_if<std::string>(&value)) {
        const char* p = s->data();
        const char* end = p + s->size();
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
        // from_chars takes a minus but no plus, so "+12" needs this skip. A number too large for
        // 64 bits gives 0.
        if (p < end && *p == '+') ++p;
        std::int64_t result = 0;
        auto [stop, ec] = std::from_chars(p, end, result);
        return ec == std::errc{} ? result : 0;
    }
    return 0;
}
