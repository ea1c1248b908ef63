#pragma once

#include <string>

// Keeps the lines of a stack trace that name a source location ("Game.cpp:42"),
// run together, for error reports; a trace without any such line comes back whole.
std::string shortenStackTrace(const std::string& trace);
