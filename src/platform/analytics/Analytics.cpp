/*
 * Keeps one unowned global pointer to the current logger and falls back to a do-nothing logger
 * while it is null.
 */
#include "platform/analytics/Analytics.hpp"

namespace {
NullAnalyticsLogger g_nullLogger;
AnalyticsLogger* g_logger = nullptr;
}  // namespace

AnalyticsLogger& Analytics::logger() { return g_logger ? *g_logger : g_nullLogger; }

void Analytics::install(AnalyticsLogger* logger) { g_logger = logger; }

bool Analytics::installed() { return g_logger != nullptr; }

Analytics::Guard::Guard(AnalyticsLogger& logger) : previous_(g_logger) { g_logger = &logger; }

// Guards must end in reverse order of creation, or an outdated pointer is put back.
Analytics::Guard::~Guard() { g_logger = previous_; }
