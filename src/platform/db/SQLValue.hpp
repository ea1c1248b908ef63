#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value bound to or read from a statement: NULL, an integer, a real or a text
// (blobs are read as text).
using SQLValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// Text of a value; NULL gives the empty text.
std::string toText(const SQLValue& value);
// Integer of a value; a text is read from its start ("12abc" is 12), anything
// unreadable or NULL gives 0, a real is truncated.
std::int64_t toInteger(const SQLValue& value);
inline bool isNull(const SQLValue& value) { return std::holds_alternative<std::monostate>(value); }
