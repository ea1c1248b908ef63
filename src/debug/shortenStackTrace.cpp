/*
 * Filters a trace line by line for a file name, a colon and a digit, and falls back to the whole
 * trace when no line has them.
 */
#include "debug/shortenStackTrace.hpp"

#include <cctype>
#include <string_view>

namespace {

bool isNameChar(char c) {
    // isalnum is undefined for negative values other than EOF, so the char is made unsigned first.
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == '$';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A file name with an extension ("Game.cpp"), directly followed by ':' and a line number.
bool namesSourceLocation(std::string_view line) {
    // Tries every colon: in "Error: at Game.cpp:42" the first is followed by a space and only the
    // second counts.
    for (std::size_t colon = line.find(':'); colon != std::string_view::npos;
         colon = line.find(':', colon + 1)) {
        if (colon + 1 >= line.size() || !isDigit(line[colon + 1])) continue;
        std::size_t start = colon;
        while (start > 0 && isNameChar(line[start - 1])) --start;
        std::string_view name = line.substr(start, colon - start);
        std::size_t dot = name.rfind('.');
        // Needs a dot inside the name: in "10:42" the name "10" has none.
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) continue;
        bool extensionOk = true;
        for (char c : name.substr(dot + 1)) {
            if (!std::isalnum(static_cast<unsigned char>(c))) extensionOk = false;
        }
        if (extensionOk) return true;
    }
    return false;
}

}  // namespace

std::string shortenStackTrace(const std::string& trace) {
    std::string shortened;
    std::string_view rest(trace);
    while (true) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (namesSourceLocation(line)) shortened += line;
        // The last line has no newline after it.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return shortened.empty() ? trace : shortened;
}
